/*
 * Sends trace lines to a sink held by a service, and drops them when there is none.
 */
#include "engine/base/DebugTrace.h"

#include "engine/base/Services.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace nox {

void DebugTrace::StartIfAsked() {
    // Being set is enough, even to an empty value.
    if (!std::getenv("NOX_TRACE"))
        return;
    ServiceScope::Make<DebugTrace>([](std::string_view line) {
        // The line is built whole so that it goes out in one write.
        const std::string entry = fmt::format("[trace] {}\n", line);
        std::fwrite(entry.data(), 1, entry.size(), stderr);
    });
}

bool DebugTrace::IsOn() {
    return FindService<DebugTrace>() != nullptr;
}

void DebugTrace::Write(std::string_view line) {
    if (const DebugTrace* trace = FindService<DebugTrace>())
        trace->_sink(line);
}

} // namespace nox
