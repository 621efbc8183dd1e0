#include "net/tars/ByteConverter.h"

#include "engine/base/Text.h"

namespace nox {

ByteArray& ByteConverter::ReverseBytes(ByteArray& inArray) {
    std::ranges::reverse(inArray);
    return inArray;
}

std::string ByteConverter::String2Bytes(std::string_view strInput, bool IsLocalString) {
    std::string bytes = ToValidUtf8(strInput);
    if (IsLocalString)
        return bytes;
    // In UTF-8, U+0080 to U+00FF are the sequences that begin with 0xC2 or 0xC3.
    auto out = bytes.begin();
    for (auto in = bytes.begin(); in != bytes.end(); ++in) {
        const char lead = *in;
        *out++ =
            lead == '\xC2' || lead == '\xC3' ? static_cast<char>((lead & 3) << 6 | (*++in & 0x3F)) : lead;
    }
    bytes.erase(out, bytes.end());
    return bytes;
}

std::string ByteConverter::Bytes2String(std::string_view bytes) {
    constexpr char ESCAPE = 0x14;
    bytes = bytes.substr(0, bytes.find('\0'));
    std::string text;
    for (size_t at = bytes.find(ESCAPE); at != bytes.npos && at + 1 < bytes.size(); at = bytes.find(ESCAPE)) {
        text +=
            ToValidUtf8(bytes.substr(0, at)) + ESCAPE + CharacterText(static_cast<uint8_t>(bytes[at + 1]));
        bytes.remove_prefix(at + 2);
    }
    return std::move(text) + ToValidUtf8(bytes);
}

} // namespace nox
