#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace nox {
namespace {

std::mutex logMutex;
Log::Sink logSink;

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

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(logMutex);
    if (logSink) {
        logSink(level, message);
        return;
    }
    const std::string entry = fmt::format("[{}] {}\n", NameOf(level), message);
    std::fwrite(entry.data(), 1, entry.size(), stderr);
}

void Log::Redirect(Sink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

} // namespace nox
