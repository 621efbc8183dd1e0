#pragma once

#include "engine/base/Traits.h"
#include "net/tars/TarsMap.h"
#include "net/tars/TarsStruct.h"

#include <concepts>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The kinds of value that the codec knows. An array is a `std::vector`, a list a `std::list`, a map a
// `TarsMap`, a character a `char16_t`, and a value that may be absent a `std::optional`.

namespace nox {

/// A byte array as the value of a field, where it must be told from a text. Whole packets are strings.
using ByteArray = std::vector<uint8_t>;

inline ByteArray ToByteArray(std::string_view bytes) {
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.data());
    return {first, first + bytes.size()};
}

inline std::string_view AsView(const ByteArray& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A value whose kind is chosen at run time, or none. Arrays, lists and maps of these can be written too.
using TarsValue = std::variant<std::monostate, bool, uint8_t, char16_t, int16_t, uint16_t, int32_t, uint32_t,
                               int64_t, uint64_t, float, double, std::string, ByteArray>;

template <class T>
concept ScalarKind =
    OneOf<T, bool, uint8_t, char16_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double>;

template <class T>
concept TextKind = std::convertible_to<const T&, std::string_view>;

template <class T>
concept ArrayKind = IS_INSTANCE_OF<T, std::vector>;

template <class T>
concept ListKind = IS_INSTANCE_OF<T, std::list>;

template <class T>
concept MapKind = IS_INSTANCE_OF<T, TarsMap>;

template <class T>
concept StructKind = std::derived_from<T, TarsStruct>;

template <class T>
concept OptionalKind = IS_INSTANCE_OF<T, std::optional>;

/// A character as UTF-8.
std::string CharacterText(char16_t character);

} // namespace nox
