#pragma once

#include "engine/base/Text.h"
#include "net/tars/HexUtil.h"

namespace nox::test {

/// The bytes that hexadecimal digits stand for. Blanks are ignored.
inline std::string FromHex(std::string_view digits) {
    return HexUtil::hexStr2Bytes(ReplaceAll(digits, " ", ""));
}

} // namespace nox::test
