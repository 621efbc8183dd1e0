/*
 * Checks the helpers around the Tars types: comparison, hashing, and the text dumps made by
 * QTrace, TarsDebugUtil and TarsDisplayer. The expected numbers and strings are exact, down to
 * tabs and line ends, so a change of layout shows up here.
 */
#include "net/tars/TarsUtil.h"

#include "Node.h"
#include "engine/base/DebugTrace.h"
#include "engine/base/Services.h"
#include "net/tars/QTrace.h"
#include "net/tars/TarsDebugUtil.h"
#include "support/TestGame.h"

#include <cmath>

namespace nox::test {
namespace {

using testing::EndsWith;

TEST(TarsUtilTest, SequencesCompareByTheirFirstDifferenceAndThenByLength) {
    // Bytes compare as unsigned, and the first difference decides before the length does: 200
    // beats 100 although its array is shorter.
    EXPECT_EQ(TarsUtil::compareTo(ByteArray{200}, ByteArray{100, 1}), 1);
    EXPECT_EQ(TarsUtil::compareTo(ByteArray{1, 2}, ByteArray{1, 2, 3}), -1);
    EXPECT_EQ(TarsUtil::compareTo(std::vector{true}, std::vector{false}), 1);
    // NaN is neither less nor greater than 5, so the pair counts as equal and the next one
    // decides.
    EXPECT_EQ(TarsUtil::compareTo(std::list{NAN, 1.0f}, std::list{5.0f, 1.0f}), 0);
    const std::list<std::optional<std::string>> holed = {"a", std::nullopt};
    EXPECT_EQ(MessageOf([&] { TarsUtil::compareTo(holed, holed); }), "Argument must be IComparable!");
}

TEST(TarsUtilTest, HashesWrapAroundAndRoundToEven) {
    EXPECT_EQ(TarsUtil::hashCode(false), 630);
    EXPECT_EQ(TarsUtil::hashCode(TarsValue()), 629);
    EXPECT_EQ(TarsUtil::hashCode(std::optional<ByteArray>()), 629);
    // An absent value hashes to 629 and a 1 to 630; the second element then gives 630 * 37 + 2 =
    // 23312.
    EXPECT_EQ(TarsUtil::hashCode(std::vector{1, 2}), 23312);
    EXPECT_EQ(TarsUtil::hashCode(INT32_MAX), INT32_MIN + 628);
    // The halves of a 64-bit value are combined by exclusive or: 3 ^ 1 = 2, and 629 + 2 = 631.
    EXPECT_EQ(TarsUtil::hashCode(int64_t(0x3'0000'0001)), 631);
    // 2.5 rounds to the even 2, not to 3.
    EXPECT_EQ(TarsUtil::hashCode(2.5f), 631);
    EXPECT_THROW(TarsUtil::hashCode(2147483648.0f), std::overflow_error);
    EXPECT_THROW(TarsUtil::hashCode(std::nan("")), std::overflow_error);
}

TEST(TarsUtilTest, DumpsOfBytesAndContainers) {
    const ServiceScope scope;
    Lines trace;
    ServiceScope::Make<DebugTrace>([&](std::string_view line) { trace.emplace_back(line); });
    QTrace::Trace("n = ", 1);
    QTrace::Trace(ByteArray{5, 0xAB});
    QTrace::Trace(TarsMap<std::string, int32_t>{{"k", 1}});
    QTrace::Trace(std::list{1, 2});
    EXPECT_THAT(trace, ElementsAre("n = 1", EndsWith("\t\r\n  5 ab"), EndsWith("\t Dictionary: k\t\t1\r\n"),
                                   EndsWith("\t List: 1\r\n2\r\n")));

    // A row holds sixteen bytes, so the seventeenth starts a new one.
    EXPECT_THAT(QTrace::Output(ByteArray(17, 5)), EndsWith("0x5,0x5,\n0x5,"));
    EXPECT_EQ(TarsDebugUtil::Hex2String(TarsDebugUtil::CharArray2Bytes(u"a€b€")), "61ac20ac");
    EXPECT_EQ(TarsDebugUtil::Bytes2String("a\xe9\xe9z"), "aé\uFFFDz");
}

TEST(TarsUtilTest, TheDisplayerIndentsWhatIsNested) {
    std::string text;
    TarsDisplayer displayer(text, 1);
    displayer.Display(true, "a")
        .Display(ByteArray(), "b")
        .Display(std::vector{u'x', u'é'}, "c")
        .Display(TarsMap<std::string, double>{{"k", 1.5}}, "d")
        .Display(std::list{Node(7)}, "e")
        .Display(std::optional<std::string>(), "f")
        .Display(std::optional<Node>(), "g")
        .Display(TarsValue(), "h");
    // The starting level of 1 gives the first tab. A vector and a map show their count, while the
    // list of a Node shows just the fields in braces. An absent value in a TarsValue has neither
    // tab nor name.
    EXPECT_EQ(text, "\ta: T\n"
                    "\tb: 0, []\n"
                    "\tc: 2, [\n\t\tx\n\t\té\n\t]\n"
                    "\td: 1, {\n\t\t(\n\t\t\tk\n\t\t\t1.5\n\t\t)\n\t}\n"
                    "\te: {\n\t\tvalue: 7\n\t}\n"
                    "\tf: null\n"
                    "\tg: {\n\tnull\t}\n"
                    "null\n");
    EXPECT_THROW(displayer.Display(TarsValue(u'x')), TarsEncodeException);
}

} // namespace
} // namespace nox::test
