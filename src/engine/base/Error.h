#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace nox {

/// A failure whose message is meant for whoever wrote the game.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::format(format, first, rest...)) {}
};

/// The caller passed something that the operation cannot work with.
class ArgumentError : public Error {
public:
    using Error::Error;
};

} // namespace nox
