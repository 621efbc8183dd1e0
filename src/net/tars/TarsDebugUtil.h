#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nox {

/// Helpers for making up and inspecting packets by hand.
class TarsDebugUtil {
public:
    /// Never negative. The generator is the running application's, so main thread only.
    static int32_t Random();

    /// One byte for each character. The high byte of a wide one replaces the next character, if there is one.
    static std::string CharArray2Bytes(std::u16string_view chars);

    /// Lower-case digits.
    static std::string Hex2String(std::string_view buffer);

    /// UTF-8, except that a byte from 0x80 up in front of another such is the character of its own code.
    static std::string Bytes2String(std::string_view bytes);
};

} // namespace nox
