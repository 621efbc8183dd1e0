#pragma once

#include "engine/reflect/Object.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace nox {

/// An argument of a call by name: from a listener wired in a scene file, an animation event or the host.
using Argument = std::variant<std::monostate, bool, int64_t, double, std::string, Handle<Object>>;

/// Calls the described method `name` of `target`. False when it has none that takes these arguments.
bool CallByName(Object& target, std::string_view name, std::span<const Argument> arguments);

/// `value` as an argument; none for a type that calls by name do not carry.
template <class T>
Argument ToArgument(const T& value) {
    if constexpr (std::same_as<T, bool>)
        return value;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<int64_t>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(value);
    else if constexpr (std::is_convertible_v<T, Object*>)
        return Handle<Object>(value);
    else
        return {};
}

/// Whether a parameter declared as T, less const and reference, can be filled from an argument.
template <class T>
concept ArgumentType = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
    std::is_convertible_v<std::string, T> || ObjectType<std::remove_cv_t<std::remove_pointer_t<T>>>;

template <ArgumentType T>
bool ArgumentFits(const Argument& argument) {
    if constexpr (std::same_as<T, bool>) {
        return std::holds_alternative<bool>(argument);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return std::holds_alternative<int64_t>(argument) ||
               (std::is_floating_point_v<T> && std::holds_alternative<double>(argument));
    } else if constexpr (std::is_convertible_v<std::string, T>) {
        return std::holds_alternative<std::string>(argument);
    } else {
        const auto* handle = std::get_if<Handle<Object>>(&argument);
        if (handle && *handle)
            return dynamic_cast<std::remove_pointer_t<T>*>(handle->Get()) != nullptr;
        return std::is_pointer_v<T> && (handle || std::holds_alternative<std::monostate>(argument));
    }
}

/// The argument as a T, after `ArgumentFits`.
template <ArgumentType T>
decltype(auto) FromArgument(const Argument& argument) {
    if constexpr (std::same_as<T, bool>) {
        return T(std::get<bool>(argument));
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto* whole = std::get_if<int64_t>(&argument);
        return whole ? static_cast<T>(*whole) : static_cast<T>(std::get<double>(argument));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(std::get<int64_t>(argument));
    } else if constexpr (ObjectType<T>) {
        return static_cast<T&>(*std::get<Handle<Object>>(argument));
    } else if constexpr (std::is_pointer_v<T>) {
        const auto* handle = std::get_if<Handle<Object>>(&argument);
        return static_cast<T>(handle ? handle->Get() : nullptr);
    } else {
        return T(std::get<std::string>(argument));
    }
}

} // namespace nox
