/*
 * Feeds hand-written hex to the input stream and checks the value or the exact error text that
 * comes back. The helpers ReadAs and SkipError turn each outcome into a string, so that a case
 * fits on one line. The tests go from the order of fields through conversions, lenient and refused
 * input, to skipping and the limit on nesting.
 */
#include "Node.h"
#include "support/Hex.h"
#include "support/TestGame.h"

#include <fmt/ranges.h>

namespace nox::test {
namespace {

using Texts = std::vector<std::string>;
using Numbers = TarsMap<int32_t, int32_t>;

/// The required field at tag 1 as text, or the error.
template <class T>
std::string ReadAs(std::string_view hex) {
    // The bytes have a name so that they outlive the stream that reads them.
    const std::string bytes = FromHex(hex);
    try {
        return fmt::format("{}", TarsInputStream(bytes).read(T(), 1, true).value());
    } catch (const TarsDecodeException& error) {
        // Only TarsDecodeException becomes text; an EndOfDataError passes through to the caller,
        // which has to expect it as a throw.
        return error.what();
    }
}

std::string SkipError(std::string_view hex) {
    return MessageOf([&] { TarsInputStream(FromHex(hex)).skipField(); });
}

std::string Repeated(std::string_view text, int count) {
    return Join(Texts(count, std::string(text)), "");
}

TEST(TarsInputStreamTest, OnlyMovesForward) {
    // Holds tags 1, 2, 4 and 255. An upper half of f means that the tag is in the next byte, so f0
    // ff 05 is the number 5 at tag 255.
    const std::string bytes = FromHex("1001 2002 4004 f0ff05");
    TarsInputStream is(bytes);
    // The search for tag 3 passes tags 1 and 2 and stops in front of tag 4, which can still be
    // read. Tag 1 is then behind the stream, and asking for it gives the default.
    EXPECT_EQ(is.Read(-1, 3, false), -1);
    EXPECT_EQ(is.Read(-1, 4, true), 4);
    EXPECT_EQ(is.Read("default", 1, false), "default");
    // For a missing number read() gives 0, whereas Read() gives the default passed in.
    EXPECT_EQ(is.read(-1, 5, false), 0);
    EXPECT_EQ(is.Read(Texts(), 6, false), std::nullopt);
    EXPECT_THAT(is.readMap<Numbers>(7, false), IsEmpty());
    TarsInputStream::HeadData head;
    // The head is two bytes long because of its separate tag byte. Peeking does not consume it, so
    // the next line can still read the field.
    EXPECT_EQ(is.peakHead(head), 2);
    EXPECT_EQ(is.Read(-1, head.tag, true), 5);
    EXPECT_EQ(MessageOf([&] { is.Read(0, 255, true); }), "require field not exist.");
}

TEST(TarsInputStreamTest, ANumberMayComeInANarrowerForm) {
    EXPECT_EQ(ReadAs<bool>("10ff"), "true");
    EXPECT_EQ(ReadAs<uint8_t>("10ff"), "255");
    EXPECT_EQ(ReadAs<int16_t>("10ff"), "-1");
    EXPECT_EQ(ReadAs<uint16_t>("10ff"), "255");
    // The target type decides how a byte is widened: ff is 255 as uint16_t, but is sign-extended
    // to 4294967295 as uint32_t.
    EXPECT_EQ(ReadAs<uint32_t>("10ff"), "4294967295");
    EXPECT_EQ(ReadAs<int64_t>("12fffffffe"), "-2");
    EXPECT_EQ(ReadAs<uint64_t>("12fffffffe"), "4294967294");
    // An eight-byte integer is accepted too, and here only its low 32 bits remain: 0x100000005
    // gives 5.
    EXPECT_EQ(ReadAs<int32_t>("130000000100000005"), "5");
    EXPECT_EQ(ReadAs<double>("143fc00000"), "1.5");
    EXPECT_EQ(ReadAs<float>("1c"), "0");

    EXPECT_EQ(ReadAs<uint8_t>("110001"), "type mismatch.");
    EXPECT_EQ(ReadAs<int16_t>("1200000001"), "type mismatch.");
    EXPECT_EQ(ReadAs<float>("153ff8000000000000"), "type mismatch.");
    // Input that ends inside a value, or before the separate tag byte, is a different error from a
    // mismatch of types.
    EXPECT_THROW(ReadAs<int32_t>("120000"), EndOfDataError);
    EXPECT_THROW(ReadAs<int32_t>("f0"), EndOfDataError);
}

TEST(TarsInputStreamTest, TextsAndContainersAreReadLeniently) {
    // The text has three bytes, 61 00 62, and ends at the zero.
    EXPECT_EQ(ReadAs<std::string>("1603610062"), "a");
    // The length 0x06400000 is 104857600, the largest allowed. Just two bytes follow, and those
    // are what is returned.
    EXPECT_EQ(ReadAs<std::string>("1706400000 6162"), "ab");
    EXPECT_EQ(ReadAs<ByteArray>("1d00027fffffff 0102"), "[1, 2]");
    EXPECT_EQ(ReadAs<ByteArray>("190002 0c 00ff"), "[0, 255]");
    EXPECT_EQ(ReadAs<std::list<int32_t>>("1d000002 01ff"), "[1, 255]");
    EXPECT_EQ(ReadAs<Texts>("1d0c"), "[]");
    // A repeated key keeps its first place but takes the last value: 2 is set to 1, then to 3, and
    // still comes before 1.
    EXPECT_EQ(ReadAs<Numbers>("180003 00021001 00011002 00021003"), "{2: 3, 1: 2}");

    const std::string bytes = FromHex("06020aff 1d00000161 20ff 390001060161");
    TarsInputStream is(bytes);
    EXPECT_EQ(is.readByteString({}, 0, true), "0AFF");
    EXPECT_EQ(is.Read(Texts(), 1, true), std::nullopt);
    EXPECT_EQ(is.Read(TarsValue(u'x'), 2, true), TarsValue(uint8_t(255)));
    // The element type comes from a sample element, so an empty list or an empty TarsValue cannot
    // be read into. Both refusals leave tag 3 unread, and the last line, which does pass a sample,
    // still finds it.
    EXPECT_EQ(MessageOf([&] { is.readArray(Texts(), 3, true); }), "unable to get type of key and value.");
    EXPECT_EQ(MessageOf([&] { is.Read(TarsValue(), 3, true); }), "read object error: unsupport type.null");
    EXPECT_EQ(is.Read(std::vector<TarsValue>{""}, 3, true), std::vector<TarsValue>{"a"});
}

TEST(TarsInputStreamTest, MalformedInputSaysWhatIsWrong) {
    // One more than the largest length allowed.
    EXPECT_EQ(ReadAs<std::string>("1706400001"), "string too long: 104857601");
    EXPECT_EQ(ReadAs<std::string>("17ffffffff"), "string too long: -1");
    EXPECT_EQ(ReadAs<Numbers>("1800ff"), "size invalid: -1");
    EXPECT_EQ(ReadAs<ByteArray>("1d0c"), "type mismatch, tag: 1, type: 13, 12");
    EXPECT_EQ(ReadAs<ByteArray>("1d0000ff"), "invalid size, tag: 1, type: 13, 0, size: -1");
    EXPECT_EQ(ReadAs<Texts>("1d0000ff"), "invalid size, tag: 1, type: 13, size: -1");
    // A byte array is refused for a vector of int32_t, though a std::list of int32_t accepts one.
    EXPECT_EQ(ReadAs<std::vector<int32_t>>("1d00000101"), "type mismatch.");
    // Two billion texts would take 64 GiB.
    EXPECT_EQ(ReadAs<Texts>("19027fffffff 0600"), "require field not exist.");

    EXPECT_EQ(SkipError("0e"), "invalid type.");
    // The head inside a byte array must have type 0; here it has type 1.
    EXPECT_EQ(SkipError("0d01"), "skipField with invalid type, type value: 13, 1");
    EXPECT_EQ(SkipError("07fffffffb"), "cannot skip a negative length: -5");
    // The map claims 2147483647 entries, but the data ends after the first key.
    EXPECT_EQ(SkipError("08027fffffff 0c"), "read file to end");
}

// What decodes must not depend on whether a frame's maps and texts are kept or only checked.
TEST(TarsInputStreamTest, CheckingAFieldRefusesJustWhatReadingItRefuses) {
    using Pairs = TarsMap<std::string, std::string>;
    using Take = void (*)(TarsInputStream&);
    // These lambdas capture nothing, so they convert to the plain function pointer Take, and one
    // table can drive reading and skipping alike.
    const Take readMap = [](TarsInputStream& is) { is.readMap<Pairs>(1, true); };
    const Take skipMap = [](TarsInputStream& is) { is.skipMap<Pairs>(1, true); };
    const Take readString = [](TarsInputStream& is) { is.readString(1, true); };
    const Take skipString = [](TarsInputStream& is) { is.skipString(1, true); };
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"180002 060161 160162 060163 0c 1601ff 2007", true, "7"},
        {"180002 060161 160162", true, "require field not exist."},
        {"180001 060161 2007", true, "require field not exist."},
        {"180001 0001 160162", true, "type mismatch."},
        {"1800ff", true, "size invalid: -1"},
        {"1601ff", true, "type mismatch."},
        {"17000000026162 2007", false, "7"},
        {"17ffffffff", false, "string too long: -1"},
        {"18000c", false, "type mismatch."},
        {"2007", false, "require field not exist."},
    };
    // On success the result is the number at tag 2, which shows that the stream stopped right
    // behind the field; a result of 7 therefore checks the position too. In the first case an
    // unknown 0c between key and value is passed over, and the invalid byte ff is no error.
    const auto outcome = [](const std::string& bytes, Take take) {
        TarsInputStream is(bytes);
        const std::string error = MessageOf([&] { take(is); });
        return error.empty() ? std::to_string(is.Read(-1, 2, false)) : error;
    };
    for (const auto& [hex, isMap, expected] : cases) {
        const std::string bytes = FromHex(hex);
        EXPECT_EQ(outcome(bytes, isMap ? readMap : readString), expected) << hex;
        EXPECT_EQ(outcome(bytes, isMap ? skipMap : skipString), expected) << hex;
    }
}

TEST(TarsInputStreamTest, AStructureSkipsTheFieldsThatItDoesNotKnow) {
    // Three of the unknown values hold 0b as data, which is also the mark that ends a structure.
    // They must be skipped by their length, or the structure would seem to end early and tag 1
    // behind it would not be 9.
    const std::string bytes =
        FromHex("0a 0007 210001 3200000001 430000000000000001 5400000000 650000000000000000"
                "76010b 87000000010b 9800010c1c a90001 0a0b bd0000010b fc20 0b 1009");
    TarsInputStream is(bytes);
    EXPECT_EQ(is.Read(Node(), 0, true).value().value, 7);
    EXPECT_EQ(is.Read(0, 1, true), 9);
}

TEST(TarsInputStreamTest, NestingEndsAt128) {
    const std::string tooDeep = "nesting is deeper than 128";
    EXPECT_EQ(SkipError(Repeated("0a", 128) + Repeated("0b", 128)), "");
    EXPECT_EQ(SkipError(Repeated("0a", 129) + Repeated("0b", 129)), tooDeep);
    // Lists and maps need no closing marks here, since the error comes on the way in.
    EXPECT_EQ(SkipError(Repeated("090001", 129) + "0c"), tooDeep);
    EXPECT_EQ(SkipError(Repeated("080001", 129)), tooDeep);

    // Each generation is a structure and a list.
    const auto readError = [](int generations) {
        // Only structures have an end mark, hence one 0b for each generation; the innermost list
        // is empty (190c).
        const std::string bytes =
            FromHex(Repeated("0a0c190001", generations - 1) + "0a0c190c" + Repeated("0b", generations));
        return MessageOf([&] { TarsInputStream(bytes).Read(Node(), 0, true); });
    };
    // 64 generations make exactly 128 levels, and the 65th structure would be level 129.
    EXPECT_EQ(readError(64), "");
    EXPECT_EQ(readError(65), tooDeep);
}

} // namespace
} // namespace nox::test
