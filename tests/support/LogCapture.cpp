/*
 * Collects log lines by level while a capture exists, under a mutex so that threads can log while
 * a test takes lines, and turns errors left at the end into test failures. Tally and EntryCount
 * undo the shortening of repeated lines.
 */
#include "support/LogCapture.h"

#include "engine/base/RegularExpression.h"

#include <gtest/gtest.h>

namespace nox::test {

LogCapture::LogCapture() {
    Log::Redirect([this](LogLevel level, std::string_view message) {
        const std::lock_guard lock(_mutex);
        _lines[static_cast<int>(level)].emplace_back(message);
    });
}

LogCapture::~LogCapture() {
    // The callback holds `this`, so it is taken out before the members it writes to go away.
    Log::Redirect({});
    for (const std::string& line : TakeErrors())
        ADD_FAILURE() << "unexpected error in the log: " << line;
}

Lines LogCapture::Take(LogLevel level) {
    const std::lock_guard lock(_mutex);
    return std::exchange(_lines[static_cast<int>(level)], {});
}

std::map<std::string, int> Tally(const Lines& lines) {
    static const RegularExpression COUNT("(\\d+) more like it, the last: ((?s).*)");
    std::map<std::string, int> tally;
    for (const std::string& line : lines) {
        // The lines "x" and "41 more like it, the last: x" give x a tally of 42.
        if (const auto groups = COUNT.MatchWhole(line))
            tally[(*groups)[1]] += std::stoi((*groups)[0]);
        else
            ++tally[line];
    }
    return tally;
}

int EntryCount(const Lines& lines) {
    int count = 0;
    for (const auto& [line, entries] : Tally(lines))
        count += entries;
    return count;
}

} // namespace nox::test
