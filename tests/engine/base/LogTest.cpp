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
    for (int i = 0; i < 1000; ++i) {
        Log::Repeated(LogLevel::Error, "bad", fmt::format("bad {}", i));
        Log::Repeated(LogLevel::Warning, "odd", "odd");
    }
    Log::Info("plain");
    Log::Info("plain");
    EXPECT_THAT(lines, ElementsAre("bad 0", "odd", "plain", "plain"));
    Log::WriteRepeatCounts(true);
    EXPECT_THAT(lines, ElementsAre("bad 0", "odd", "plain", "plain", "999 more like it, the last: bad 999",
                                   "999 more like it, the last: odd"));
    // Once a kind has been said in full, its next entry is written as it is.
    Log::Repeated(LogLevel::Error, "bad", "bad again");
    Log::WriteRepeatCounts(true);
    Log::Redirect({});
    EXPECT_EQ(lines.back(), "bad again");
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
