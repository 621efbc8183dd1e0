#pragma once

#include "net/tars/ByteConverter.h"

namespace nox {

/// Bytes to upper-case hexadecimal text, and text of either case back. What is no digit counts as 0.
class HexUtil {
public:
    static std::string byte2HexStr(uint8_t b);
    /// None for no bytes.
    static std::optional<std::string> bytes2HexStr(std::string_view bytes);

    static uint8_t char2Byte(char16_t ch);
    /// The value of a text of exactly one digit, and 0 for any other.
    static uint8_t hexStr2Byte(std::string_view str);
    /// An odd last digit is ignored.
    static std::string hexStr2Bytes(std::string_view str);

    static ByteArray& ReverseBytes(ByteArray& inArray) { return ByteConverter::ReverseBytes(inArray); }
};

} // namespace nox
