#include "net/tars/TarsDebugUtil.h"

#include "engine/base/Services.h"
#include "engine/base/Text.h"
#include "net/tars/TarsKinds.h"

#include <random>

namespace nox {
namespace {

struct Generator {
    std::minstd_rand rand{std::random_device()()};
};

} // namespace

int32_t TarsDebugUtil::Random() {
    return std::uniform_int_distribution<int32_t>()(Service<Generator>().rand);
}

std::string TarsDebugUtil::CharArray2Bytes(std::u16string_view chars) {
    std::string bytes(chars.size(), '\0');
    for (size_t i = 0; i < chars.size(); ++i) {
        const char16_t character = chars[i];
        bytes[i] = static_cast<char>(character);
        if (character > 0xFF && ++i < chars.size())
            bytes[i] = static_cast<char>(character >> 8);
    }
    return bytes;
}

std::string TarsDebugUtil::Hex2String(std::string_view buffer) {
    return ToHex(buffer);
}

std::string TarsDebugUtil::Bytes2String(std::string_view bytes) {
    std::string text;
    size_t run = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] & bytes[i + 1] & 0x80) {
            text += ToValidUtf8(bytes.substr(run, i - run)) + CharacterText(static_cast<uint8_t>(bytes[i]));
            run = i + 1;
        }
    }
    return text + ToValidUtf8(bytes.substr(run));
}

} // namespace nox
