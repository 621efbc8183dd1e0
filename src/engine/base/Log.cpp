#include "engine/base/Log.h"

#include "engine/base/Color.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>

namespace nox {
namespace {

constexpr std::string_view OPENING_TAG = "<color=";
constexpr std::string_view CLOSING_TAG = "</color>";
constexpr std::string_view RESET = "\x1b[0m";

using Clock = std::chrono::steady_clock;

constexpr auto REPEAT_SPAN = std::chrono::seconds(1);
/// The kind that stands for those past `Log::MOST_REPEATED_KINDS`.
constexpr std::string_view OTHER_KINDS = "(other kinds)";
/// An entry's text may be of any size, and only its start tells kinds apart.
constexpr size_t MOST_PLACE_BYTES = 256;

/// A kind of repeated entry, while entries of it keep coming.
struct Repeat {
    LogLevel level;
    Clock::time_point said;
    /// Those that came since, and the last of them.
    size_t count = 0;
    std::string message;
};

std::mutex logMutex;
Log::Sink logSink;
std::map<std::string, Repeat, std::less<>> repeats;

std::string_view NameOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        break;
    }
    return "error";
}

std::string_view StyleOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "\x1b[33m";
    case LogLevel::Error:
        break;
    }
    return "\x1b[1;31m";
}

bool IsTerminalColoured() {
    static const bool isColoured = [] {
        const char* noColor = std::getenv("NO_COLOR");
        return isatty(STDERR_FILENO) == 1 && !(noColor && *noColor);
    }();
    return isColoured;
}

/// White is the default of highlighted lines, and would vanish on a light terminal, so it is shown in the
/// terminal's own colour.
std::string ForegroundOf(const Color& color) {
    if (color.r == 1 && color.g == 1 && color.b == 1)
        return "\x1b[39m";
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
    return fmt::format("\x1b[38;2;{};{};{}m", byte(color.r), byte(color.g), byte(color.b));
}

/// The colour of an opening tag at the start of `text`, and the tag's length; a tag that does not read is
/// left as it is.
std::optional<std::pair<Color, size_t>> ReadOpeningTag(std::string_view text) {
    const size_t end = text.find('>');
    if (!text.starts_with(OPENING_TAG) || end == text.npos)
        return std::nullopt;
    const std::optional<Color> color =
        Color::Parse(text.substr(OPENING_TAG.size(), end - OPENING_TAG.size()));
    if (!color)
        return std::nullopt;
    return std::pair(*color, end + 1);
}

/// An entry is text from anywhere, a library's or a peer's: it loses its closing line breaks, which would
/// leave empty lines, and shows control bytes, which would cut it short or steer a terminal, as escapes.
/// Tabs and line breaks stay, and a carriage return before a line feed goes. A text of any size makes an
/// entry of a bounded one.
std::string Printable(std::string_view text) {
    while (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    const std::string message = Log::Shortened(text, Log::MOST_ENTRY_BYTES);
    std::string shown;
    shown.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        const auto byte = static_cast<unsigned char>(message[i]);
        if (byte == '\r' && i + 1 < message.size() && message[i + 1] == '\n')
            continue;
        if (byte == 0)
            shown += "\\0";
        else if ((byte < ' ' && byte != '\t' && byte != '\n') || byte == 0x7F)
            fmt::format_to(std::back_inserter(shown), "\\x{:02X}", byte);
        else
            shown += static_cast<char>(byte);
    }
    return shown;
}

/// With the log's lock held: the one place where an entry goes out, its text already made printable.
void WriteShown(LogLevel level, const std::string& message) {
    if (logSink) {
        logSink(level, message);
        return;
    }
    const std::string entry = IsTerminalColoured() ? Log::ForTerminal(level, message)
                                                   : fmt::format("[{}] {}\n", NameOf(level), message);
    std::fwrite(entry.data(), 1, entry.size(), stderr);
}

void WriteEntry(LogLevel level, std::string_view text) {
    WriteShown(level, Printable(text));
}

void SayCount(std::string_view kind, Repeat& repeat, Clock::time_point now) {
    const std::string_view like = kind == OTHER_KINDS ? "more of other kinds" : "more like it";
    WriteShown(repeat.level, fmt::format("{} {}, the last: {}", repeat.count, like, repeat.message));
    repeat.count = 0;
    repeat.said = now;
}

/// The first line of an entry, with each run of digits after the place in a script that it names
/// ("name:12:") as "#".
std::string ShapeOf(std::string_view text) {
    text = text.substr(0, std::min(text.find('\n'), MOST_PLACE_BYTES));
    size_t named = 0;
    for (size_t colon = text.find(':'); colon != text.npos && named == 0; colon = text.find(':', colon + 1)) {
        size_t end = colon + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > colon + 1 && end < text.size() && text[end] == ':')
            named = end + 1;
    }
    std::string shape(text.substr(0, named));
    for (size_t i = named; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            shape += text[i];
        else if (shape.empty() || shape.back() != '#')
            shape += '#';
    }
    return shape;
}

} // namespace

std::string Log::Shortened(std::string_view text, size_t most) {
    if (text.size() <= most)
        return std::string(text);
    size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return fmt::format("{}… ({} bytes)", text.substr(0, end), text.size());
}

void Log::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(logMutex);
    WriteEntry(level, message);
}

void Log::Repeated(LogLevel level, std::string_view message, std::source_location place) {
    const Clock::time_point now = Clock::now();
    const std::string kind = fmt::format("{}:{}\n{}", place.file_name(), place.line(), ShapeOf(message));
    const std::lock_guard lock(logMutex);
    auto found = repeats.find(kind);
    if (found == repeats.end() && repeats.size() >= MOST_REPEATED_KINDS)
        found = repeats.find(OTHER_KINDS);
    if (found == repeats.end()) {
        repeats.emplace(repeats.size() < MOST_REPEATED_KINDS ? std::string_view(kind) : OTHER_KINDS,
                        Repeat{level, now});
        return WriteEntry(level, message);
    }
    Repeat& repeat = found->second;
    repeat.level = level;
    repeat.message = Printable(message);
    ++repeat.count;
    if (now - repeat.said >= REPEAT_SPAN)
        SayCount(found->first, repeat, now);
}

void Log::WriteRepeatCounts(bool all) {
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(logMutex);
    for (auto entry = repeats.begin(); entry != repeats.end();) {
        Repeat& repeat = entry->second;
        // A kind whose second has passed with none like it is over: its next entry is written as it is.
        const bool isOver = all || (now - repeat.said >= REPEAT_SPAN && repeat.count == 0);
        if ((all || now - repeat.said >= REPEAT_SPAN) && repeat.count > 0)
            SayCount(entry->first, repeat, now);
        entry = isOver ? repeats.erase(entry) : std::next(entry);
    }
}

void Log::Redirect(Sink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

std::string Log::ForTerminal(LogLevel level, std::string_view message) {
    const std::string_view style = StyleOf(level);
    std::string entry = fmt::format("{}[{}] ", style, NameOf(level));
    while (!message.empty()) {
        const size_t tag = message.find('<');
        entry += message.substr(0, tag);
        if (tag == message.npos)
            break;
        message.remove_prefix(tag);
        if (const auto opening = ReadOpeningTag(message)) {
            entry += ForegroundOf(opening->first);
            message.remove_prefix(opening->second);
        } else if (message.starts_with(CLOSING_TAG)) {
            fmt::format_to(std::back_inserter(entry), "{}{}", RESET, style);
            message.remove_prefix(CLOSING_TAG.size());
        } else {
            entry += '<';
            message.remove_prefix(1);
        }
    }
    fmt::format_to(std::back_inserter(entry), "{}\n", RESET);
    return entry;
}

} // namespace nox
