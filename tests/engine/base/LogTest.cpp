#include "support/TestGame.h"

#include <thread>

namespace nox::test {
namespace {

TEST(LogThreadTest, TheSinkHearsOneEntryAtATime) {
    int entries = 0;
    Log::Redirect([&](LogLevel, std::string_view) { ++entries; });
    const auto write = [] {
        for (int i = 0; i < 1000; ++i)
            Log::Info("entry {}", i);
    };
    std::thread other(write);
    write();
    other.join();
    Log::Redirect({});
    EXPECT_EQ(entries, 2000);
}

// A flood of messages that failed to decode wrote a line each, and the game froze for as long as that took.
TEST(LogTest, ARepeatedEntryIsWrittenOnceAndThenCounted) {
    Lines lines;
    Log::Redirect([&](LogLevel, std::string_view message) { lines.emplace_back(message); });
    const auto bad = [](const std::string& text) { Log::Repeated(LogLevel::Error, text); };
    for (int i = 0; i < 1000; ++i) {
        bad(fmt::format("bad {}", i));
        Log::Repeated(LogLevel::Warning, "odd");
    }
    Log::Info("plain");
    Log::Info("plain");
    EXPECT_THAT(lines, ElementsAre("bad 0", "odd", "plain", "plain"));
    Log::WriteRepeatCounts(true);
    EXPECT_THAT(lines, ElementsAre("bad 0", "odd", "plain", "plain", "999 more like it, the last: bad 999",
                                   "999 more like it, the last: odd"));
    // Once a kind has been said in full, its next entry is written as it is.
    bad("bad again");
    Log::WriteRepeatCounts(true);
    Log::Redirect({});
    EXPECT_EQ(lines.back(), "bad again");
}

// Keyed by their text, 3,000 failures of one line of a script that differed by a number were 3,000 kinds, and
// past 256 kinds every entry was written in full.
TEST(LogTest, AKindIsThePlaceAndTheFirstLineWithoutItsNumbers) {
    const struct {
        std::string first, second;
        bool isAlike;
    } cases[] = {
        {"main.lua:12: item 3 of 40\nstack traceback: 1", "main.lua:12: item 41 of 7\nstack traceback: 2",
         true},
        {"[string \"chunk\"]:3: bad 1", "[string \"chunk\"]:3: bad 2", true},
        {"require field not exist.", "require field not exist.", true},
        // The line of a script is where a failure comes from, and other words are another failure.
        {"main.lua:12: item 3", "main.lua:13: item 3", false},
        {"main.lua:12: no item", "main.lua:12: no name", false},
        {"type mismatch.", "require field not exist.", false},
    };
    for (const auto& [first, second, isAlike] : cases) {
        Lines lines;
        Log::Redirect([&](LogLevel, std::string_view message) { lines.emplace_back(message); });
        for (const std::string* text : {&first, &second})
            Log::Repeated(LogLevel::Error, *text);
        Log::Redirect({});
        Log::WriteRepeatCounts(true);
        EXPECT_EQ(lines.size(), isAlike ? 1 : 2) << first << " | " << second;
    }

    // The same text from another place is another kind.
    Lines lines;
    Log::Redirect([&](LogLevel, std::string_view message) { lines.emplace_back(message); });
    Log::Repeated(LogLevel::Error, "bad");
    Log::Repeated(LogLevel::Error, "bad");
    Log::WriteRepeatCounts(true);
    EXPECT_THAT(lines, ElementsAre("bad", "bad"));

    // Kinds without end are counted together once there are 256 of them.
    const auto name = [](size_t i) {
        std::string letters = fmt::format("name {}", i);
        for (char& c : letters)
            c = std::isdigit(c) ? static_cast<char>('a' + c - '0') : c;
        return letters;
    };
    const size_t kinds = Log::MOST_REPEATED_KINDS;
    lines.clear();
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < kinds + 100; ++i)
            Log::Repeated(LogLevel::Error, name(i));
    }
    Log::WriteRepeatCounts(true);
    Log::Redirect({});
    ASSERT_EQ(lines.size(), 2 * (kinds + 1));
    EXPECT_EQ(lines[kinds], name(kinds));
    EXPECT_THAT(lines, Contains(fmt::format("299 more of other kinds, the last: {}", name(kinds + 99))));
}

// A 50 MiB error text was one 50 MiB entry, and one of 10 MiB each frame wrote 619 MB of log in 60 frames.
TEST(LogTest, AnEntryOfAnySizeIsCutAtItsLimitBetweenCharacters) {
    const size_t most = Log::MOST_ENTRY_BYTES;
    const struct {
        std::string text, shown;
    } cases[] = {
        {std::string(50 << 20, 'x'), std::string(most, 'x') + "… (52428800 bytes)"},
        {std::string(most, 'x'), std::string(most, 'x')},
        {std::string(most - 1, 'x') + "\xC3\xA9" + "y", std::string(most - 1, 'x') + "… (65538 bytes)"},
        // The limit is of the text; its escapes may make the entry longer.
        {std::string(most - 2, 'x') + "\x01" + "y", std::string(most - 2, 'x') + "\\x01y"},
    };
    Lines lines;
    Log::Redirect([&](LogLevel, std::string_view message) { lines.emplace_back(message); });
    for (const auto& [text, shown] : cases)
        Log::Error(text);
    // What a repeated entry keeps of its last is bounded alike.
    for (int i = 0; i < 2; ++i)
        Log::Repeated(LogLevel::Error, cases[0].text);
    Log::WriteRepeatCounts(true);
    Log::Redirect({});
    ASSERT_EQ(lines.size(), std::size(cases) + 2);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[i], cases[i].shown) << i;
    EXPECT_EQ(lines.back(), "1 more like it, the last: " + cases[0].shown);
}

TEST(LogTest, AnEntryShowsControlBytesEscapedAndEndsWithoutALineBreak) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string("path = a\0b", 10), "path = a\\0b"},
        // A library's text often ends in a line break, which would leave an empty line.
        {"compile log:\n0:1(2): error\n", "compile log:\n0:1(2): error"},
        {"line\r\nnext\r\n\r\n", "line\nnext"},
        {"\x1b[31mred\ttab\x7f\rback", "\\x1B[31mred\ttab\\x7F\\x0Dback"},
        {"\n", ""},
    };
    std::vector<std::string> written;
    Log::Redirect([&](LogLevel, std::string_view message) { written.emplace_back(message); });
    for (const auto& [message, shown] : cases)
        Log::Warning(message);
    Log::Redirect({});
    ASSERT_EQ(written.size(), std::size(cases));
    for (size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(written[i], cases[i].second) << cases[i].first;
}

TEST(LogTest, ATerminalSeesColoursInPlaceOfTheMarkup) {
    const struct {
        LogLevel level;
        std::string message;
        std::string shown;
    } cases[] = {
        {LogLevel::Info, "<color=#00EAFF>hi</color> there",
         "[info] \x1b[38;2;0;234;255mhi\x1b[0m there\x1b[0m\n"},
        // White is the terminal's own colour, and the end of a tag goes back to the entry's.
        {LogLevel::Warning, "<color=#FFFFFF>a</color>b",
         "\x1b[33m[warning] \x1b[39ma\x1b[0m\x1b[33mb\x1b[0m\n"},
        {LogLevel::Error, "x < y", "\x1b[1;31m[error] x < y\x1b[0m\n"},
        // What is not a colour, or not a whole tag, stays as written.
        {LogLevel::Info, "<color=#nope>a</colour> <color=#F00",
         "[info] <color=#nope>a</colour> <color=#F00\x1b[0m\n"},
    };
    for (const auto& [level, message, shown] : cases)
        EXPECT_EQ(Log::ForTerminal(level, message), shown) << message;
}

} // namespace
} // namespace nox::test
