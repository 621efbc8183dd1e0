#pragma once

#include "net/tars/TarsKinds.h"

#include <algorithm>
#include <array>
#include <bit>

namespace nox {

/// The order of a number's bytes, and the byte form of text.
class ByteConverter {
public:
    template <ScalarKind T>
    static T ReverseEndian(T value) {
        auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
        std::ranges::reverse(bytes);
        return std::bit_cast<T>(bytes);
    }

    /// From the machine's order to the wire's, or back.
    template <ScalarKind T>
    static T BigEndian(T value) {
        return std::endian::native == std::endian::big ? value : ReverseEndian(value);
    }

    static ByteArray& ReverseBytes(ByteArray& inArray);

    // The next two are not each other's inverse. The game server relies on both as they are.

    /// UTF-8, except that U+0080 to U+00FF are one byte each. `IsLocalString` leaves out the exception.
    static std::string String2Bytes(std::string_view strInput, bool IsLocalString = false);

    /// Reads UTF-8 up to the first zero byte. The byte after a 0x14 is a character by itself, and the 0x14
    /// stays in the text.
    static std::string Bytes2String(std::string_view bytes);

    static bool IsCharValidate(char16_t ch) { return ch < 0x80 || ch > 0xFF; }
};

} // namespace nox
