#pragma once

#include "engine/base/Log.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace nox::test {

using Lines = std::vector<std::string>;

/// Collects the log while it exists. An error line that the test has not taken fails it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines of a level since they were last taken.
    Lines TakeInfos() { return Take(LogLevel::Info); }
    Lines TakeWarnings() { return Take(LogLevel::Warning); }
    Lines TakeErrors() { return Take(LogLevel::Error); }

private:
    Lines Take(LogLevel level);

    std::mutex _mutex;
    Lines _lines[3];
};

/// How many entries log lines stand for, by message: a line of its own is one, and the count of repeated ones
/// ("41 more like it, the last: ...") that many.
std::map<std::string, int> Tally(const Lines& lines);
/// How many entries the lines stand for in all.
int EntryCount(const Lines& lines);

} // namespace nox::test
