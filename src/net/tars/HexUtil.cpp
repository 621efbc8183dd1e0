#include "net/tars/HexUtil.h"

#include "engine/base/Text.h"

#include <utf8.h>

namespace nox {

std::string HexUtil::byte2HexStr(uint8_t b) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    return {DIGITS[b >> 4], DIGITS[b & 15]};
}

std::optional<std::string> HexUtil::bytes2HexStr(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    std::string text;
    for (const uint8_t byte : bytes)
        text += byte2HexStr(byte);
    return text;
}

uint8_t HexUtil::char2Byte(char16_t ch) {
    if (ch >= u'0' && ch <= u'9')
        return ch - u'0';
    if (ch >= u'a' && ch <= u'f')
        return ch - u'a' + 10;
    if (ch >= u'A' && ch <= u'F')
        return ch - u'A' + 10;
    return 0;
}

uint8_t HexUtil::hexStr2Byte(std::string_view str) {
    return str.size() == 1 ? char2Byte(static_cast<uint8_t>(str.front())) : 0;
}

std::string HexUtil::hexStr2Bytes(std::string_view str) {
    const std::u16string digits = utf8::utf8to16(ToValidUtf8(str));
    std::string bytes(digits.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(char2Byte(digits[2 * i]) * 16 + char2Byte(digits[2 * i + 1]));
    return bytes;
}

} // namespace nox
