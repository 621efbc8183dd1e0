/*
 * Compile-time tests of what a type is.
 */
#pragma once

#include <concepts>

namespace nox {

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <class T, template <class...> class Template>
inline constexpr bool IS_INSTANCE_OF = false;

// `std::vector<int>` against `std::vector` picks this one; a `const` or reference type does not.
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS_INSTANCE_OF<Template<Arguments...>, Template> = true;

} // namespace nox
