#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace nox::test {

LogCapture::LogCapture() {
    Log::Redirect([this](LogLevel level, std::string_view message) {
        const std::lock_guard lock(_mutex);
        _lines[static_cast<int>(level)].emplace_back(message);
    });
}

LogCapture::~LogCapture() {
    Log::Redirect({});
    for (const std::string& line : TakeErrors())
        ADD_FAILURE() << "unexpected error in the log: " << line;
}

Lines LogCapture::Take(LogLevel level) {
    const std::lock_guard lock(_mutex);
    return std::exchange(_lines[static_cast<int>(level)], {});
}

} // namespace nox::test
