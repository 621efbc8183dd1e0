#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace nox {

enum class LogLevel { Info, Warning, Error };

/// The log. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view message)>;

    /// Past it, an entry shows the start of its text, `Shortened`.
    static constexpr size_t MOST_ENTRY_BYTES = 64 << 10;
    /// Past it, repeated entries of kinds not yet seen are counted together, as if they were of one.
    static constexpr size_t MOST_REPEATED_KINDS = 256;

    /// Any text may be written: the entry leaves out its closing line breaks, shows a zero byte as "\0" and
    /// other control bytes but tab and line feed as "\xHH", and is cut at `MOST_ENTRY_BYTES`.
    static void Write(LogLevel level, std::string_view text);

    /// The start of `text`, cut between characters at `most` bytes or fewer, and then "… (N bytes)", N being
    /// the size of the whole; the whole when it fits.
    static std::string Shortened(std::string_view text, size_t most);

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

    /// An entry that may come many times over, as the failure of each message in a flood would. Its kind is
    /// where it comes from: the call site `place`, and the first line of `message`, in which the numbers past
    /// the place in a script that it names ("main.lua:12:") are taken out, so that a script failing at one
    /// line with texts that differ by a number makes one kind. The first entry of a kind is written at once,
    /// and those of it that follow are counted, and said at most once a second, with the last of them: "41
    /// more like it, the last: ...".
    static void Repeated(LogLevel level, std::string_view message,
                         std::source_location place = std::source_location::current());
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

/// Runs a callback on the engine's behalf: what it throws is logged, as an error repeated from the caller's
/// place, and the caller carries on.
template <class Function>
void Guarded(Function&& callback, std::source_location place = std::source_location::current()) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Repeated(LogLevel::Error, error.what(), place);
    }
}

} // namespace nox
