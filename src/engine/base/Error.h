#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace nox {

/// A failure whose message is meant for whoever wrote the game. `what()` shows a zero byte as "\0", since it
/// would end the C string there, so a message may hold any text.
class Error : public std::runtime_error {
public:
    explicit Error(std::string_view message) : std::runtime_error(WithZerosShown(message)) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : Error(fmt::format(format, first, rest...)) {}

private:
    static std::string WithZerosShown(std::string_view message) {
        std::string shown;
        for (size_t zero; (zero = message.find('\0')) != message.npos; message.remove_prefix(zero + 1))
            (shown += message.substr(0, zero)) += "\\0";
        return shown += message;
    }
};

/// The caller passed something that the operation cannot work with.
class ArgumentError : public Error {
public:
    using Error::Error;
};

} // namespace nox
