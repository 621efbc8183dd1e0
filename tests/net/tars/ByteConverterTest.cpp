/*
 * Pins how text becomes bytes and back, and how hexadecimal text is parsed, including malformed
 * input.
 */
#include "net/tars/ByteConverter.h"

#include "support/Hex.h"

#include <gtest/gtest.h>

namespace nox::test {
namespace {

TEST(ByteConverterTest, OnlyTheUpperHalfOfLatin1LeavesAsOneByte) {
    EXPECT_EQ(ToHex(ByteConverter::String2Bytes("\x7f\u0080ÿĀ😀")), "7f80ffc480f09f9880");
    // An encoded surrogate becomes one U+FFFD, and so does a sequence cut short.
    EXPECT_EQ(ToHex(ByteConverter::String2Bytes("\xed\xa0\x80 \xc3")), "efbfbd20efbfbd");
}

// The byte 14 makes the next byte a character of its own. In 14 14 e9 the second 14 is the one
// escaped, so e9 stands alone and is invalid. A zero byte ends the text.
TEST(ByteConverterTest, AByteArrivesByItselfOnlyBehindAnEscape) {
    const std::pair<const char*, const char*> cases[] = {
        {"61 14 e9 62", "a\x14é\x62"},
        {"c3 a9", "é"},
        {"e9", "\uFFFD"},
        {"61 14", "a\x14"},
        {"14 00 41", "\x14"},
        {"14 14 e9", "\x14\x14\uFFFD"},
        {"c3 14 a9", "\uFFFD\x14©"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(ByteConverter::Bytes2String(FromHex(bytes)), text) << bytes;
}

TEST(ByteConverterTest, HexadecimalTextIsReadLeniently) {
    // Characters are taken in pairs, and one that is no digit counts as 0: "zé" gives 00, "1€"
    // gives 10, and the unpaired "c" is dropped.
    EXPECT_EQ(ToHex(HexUtil::hexStr2Bytes("0aFfzé1€c")), "0aff0010");
    EXPECT_EQ(HexUtil::hexStr2Byte("F"), 15);
    EXPECT_EQ(HexUtil::hexStr2Byte("FF"), 0);
    EXPECT_EQ(HexUtil::bytes2HexStr(""), std::nullopt);
}

} // namespace
} // namespace nox::test
