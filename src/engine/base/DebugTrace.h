#pragma once

#include <functional>
#include <string_view>

namespace nox {

/// Detail for an engineer, kept out of the game's log. It is dropped unless the running application has
/// made this service. Main thread only.
class DebugTrace {
public:
    using Sink = std::function<void(std::string_view line)>;

    explicit DebugTrace(Sink sink) : _sink(std::move(sink)) {}

    /// Traces to standard error when the environment variable NOX_TRACE is set.
    static void StartIfAsked();

    static bool IsOn();
    static void Write(std::string_view line);

private:
    Sink _sink;
};

} // namespace nox
