/*
 * Pins the exact bytes that TarsOutputStream writes, as hexadecimal text. A field opens with a
 * head byte that has the tag in its high half and the kind in its low half, so 1c is tag 1 and
 * kind c. Written gives each value a fresh stream and returns an encode error as text, so failures
 * are compared in the same way as bytes.
 */
#include "Node.h"
#include "support/Hex.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

/// The field in hexadecimal, or the error.
template <class T>
std::string Written(const T& value, int32_t tag) {
    TarsOutputStream os;
    try {
        os.Write(value, tag);
    } catch (const TarsEncodeException& error) {
        return error.what();
    }
    return ToHex(os.toByteArray());
}

TEST(TarsOutputStreamTest, AnIntegerTakesItsNarrowestForm) {
    // Kinds 0 to 3 carry one, two, four and eight signed bytes, and kind c is a zero with nothing
    // after its head. 128 does not fit a signed byte, so it becomes 11 0080.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "1c"},
        {-1, "10ff"},
        {127, "107f"},
        {-128, "1080"},
        {128, "110080"},
        {-129, "11ff7f"},
        {32767, "117fff"},
        {32768, "1200008000"},
        {2147483647, "127fffffff"},
        {2147483648, "130000000080000000"},
        {-2147483649, "13ffffffff7fffffff"},
    };
    for (const auto& [value, field] : cases)
        EXPECT_EQ(Written(value, 1), field);

    EXPECT_EQ(Written(true, 1) + Written(false, 1), "10011c");
    // An unsigned byte or short keeps its own width. The uint32 here widens to eight bytes, and
    // UINT64_MAX goes out as the -1 that its bits spell.
    EXPECT_EQ(Written(uint8_t(200), 1), "10c8");
    EXPECT_EQ(Written(uint16_t(40000), 1), "119c40");
    EXPECT_EQ(Written(uint32_t(3000000000), 1), "1300000000b2d05e00");
    EXPECT_EQ(Written(UINT64_MAX, 1), "10ff");
}

TEST(TarsOutputStreamTest, ATagIsFrom0To255) {
    EXPECT_EQ(Written(5, 14), "e005");
    // From tag 15 on, the high half is f and the tag follows in a byte of its own.
    EXPECT_EQ(Written(5, 15), "f00f05");
    EXPECT_EQ(Written(5, 255), "f0ff05");
    EXPECT_EQ(Written(5, 256), "tag is too large: 256");
    EXPECT_EQ(Written(5, -1), "tag is negative: -1");
}

TEST(TarsOutputStreamTest, EachKindHasItsLayout) {
    EXPECT_EQ(Written(0.0f, 4), "4400000000");
    EXPECT_EQ(Written(1.5, 4), "453ff8000000000000");
    // é becomes the single byte e9 but € its three UTF-8 bytes, hence the length 5.
    EXPECT_EQ(Written("aé€", 5), "560561e9e282ac");
    EXPECT_EQ(Written(std::string(255, 'a'), 6).substr(0, 6), "66ff61");
    EXPECT_EQ(Written(std::string(256, 'a'), 6).substr(0, 12), "670000010061");
    EXPECT_EQ(Written(ByteArray{1, 2, 3}, 7), "7d000003010203");
    EXPECT_EQ(Written(std::vector{1, 300}, 2), "290002000101012c");
    EXPECT_EQ(Written(std::vector{true, false}, 2), "29000200010c");
    EXPECT_EQ(Written(std::list<uint8_t>{9}, 2), "2900010009");
    // Entries keep their order of insertion, with keys at tag 0 and values at tag 1.
    EXPECT_EQ(Written(TarsMap<std::string, int32_t>{{"b", 1}, {"a", 2}}, 9), "98000206016210010601611002");
    EXPECT_EQ(Written(Node(7), 3), "3a00070b");

    TarsOutputStream os("!");
    os.writeStringByte("0aFf", 0);
    os.Write("é", 1, true);
    EXPECT_EQ(os.toByteArray(), FromHex("21 06020aff 1602c3a9"));
}

TEST(TarsOutputStreamTest, TheGenericWriterDiffersFromTheTypedOnes) {
    EXPECT_EQ(Written(std::optional<std::string>(), 5), "5600");
    EXPECT_EQ(Written(std::optional<ByteArray>(), 7), "7d000c");
    EXPECT_EQ(Written(std::optional<Node>(), 3), "");
    EXPECT_EQ(Written(TarsValue(), 1), "");
    // Inside a generic value a uint16 widens to four bytes (02 00009c40), where the typed writer
    // needs two.
    EXPECT_EQ(Written(std::vector<TarsValue>{"a", uint16_t(40000)}, 1), "1900020601610200009c40");
    EXPECT_EQ(Written(TarsValue(u'x'), 1), "write object error: unsupport type. x\n");
}

TEST(TarsOutputStreamTest, AFailureToGrowReachesTheCaller) {
    TarsOutputStream os;
    EXPECT_THROW(os.reserve(SIZE_MAX), std::length_error);
}

} // namespace
} // namespace nox::test
