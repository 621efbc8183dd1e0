#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace nox {

enum class LogLevel { Info, Warning, Error };

/// The log. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view message)>;

    /// Any text may be written: the entry leaves out its closing line breaks, and shows a zero byte as "\0"
    /// and other control bytes but tab and line feed as "\xHH".
    static void Write(LogLevel level, std::string_view text);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class T, class... Ts>
    static void Info(fmt::format_string<const T&, const Ts&...> format, const T& first, const Ts&... rest) {
        Info(fmt::format(format, first, rest...));
    }

    template <class T, class... Ts>
    static void Warning(fmt::format_string<const T&, const Ts&...> format, const T& first,
                        const Ts&... rest) {
        Warning(fmt::format(format, first, rest...));
    }

    template <class T, class... Ts>
    static void Error(fmt::format_string<const T&, const Ts&...> format, const T& first, const Ts&... rest) {
        Error(fmt::format(format, first, rest...));
    }

    /// An entry that may come many times over, as the failure of each message in a flood would: the first of
    /// its kind is written at once, and those of the kind that follow are counted, and said at most once a
    /// second, with the last of them: "41 more like it, the last: ...".
    static void Repeated(LogLevel level, std::string_view kind, std::string_view message);
    /// Writes the counts of repeated entries whose second has passed, or, with `all`, every count held. The
    /// frame calls it, and the end of the application.
    static void WriteRepeatCounts(bool all = false);

    /// Sends entries to `sink`, one at a time, in place of standard error. An empty sink undoes that.
    static void Redirect(Sink sink);

    /// An entry as a terminal shows it: warnings in yellow, errors in red, and the text of each
    /// "<color=#RRGGBB>...</color>" in its colour. Standard error gets this only when it is a terminal and
    /// NO_COLOR is not set; elsewhere entries stay exactly as written, since tests and tools read them.
    static std::string ForTerminal(LogLevel level, std::string_view message);
};

/// Runs a callback on the engine's behalf: what it throws is logged, and the caller carries on.
template <class Function>
void Guarded(Function&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

} // namespace nox
