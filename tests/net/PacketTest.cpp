/*
 * Compares encoded requests and replies byte for byte with frames written out in hex, and feeds
 * frames back through decoding. In these frames a field's head byte holds the tag in its upper
 * half and the type in its lower half. The last tests cover the result read from the status and
 * the trace lines of a failed decode.
 */
#include "engine/base/DebugTrace.h"
#include "engine/base/Services.h"
#include "net/ResponsePacket.h"
#include "net/UniPacket.h"
#include "support/Hex.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;

TEST(PacketTest, ARequestIsTheFrameThatTheServerExpects) {
    // The first four bytes count the whole frame, themselves included: 0x25 is 37. Then 42
    // 00989681 is tag 4, a four-byte integer, 10000001.
    const std::string frame =
        FromHex("00000025 1005 2c 3c 4200989681 560153 660166 7d0000027b7d 8c 98000106016b160176 a80c");
    TarsUniPacket request;
    request.setTarsVersion(5);
    request.setTarsPacketType(0);
    request.RequestId() = 10000001;
    request.ServantName() = "S";
    request.FuncName() = "f";
    request.setTarsBuffer({'{', '}'});
    request.setTarsContext({{"k", "v"}});
    // This entry leaves no mark on the frame: tag 7 carries just the two bytes of the buffer set
    // above.
    request.Put("never", "sent");
    EXPECT_EQ(request.Encode(), frame);

    TarsUniPacket read;
    // Decoding starts at index 4, accepts a length of ffffffff and ignores the tail; encoding
    // works the length out anew.
    read.Decode("skip" + FromHex("ffffffff") + frame.substr(4) + "ignored", 4);
    EXPECT_EQ(read.Encode(), frame);
    EXPECT_EQ(read.Version, 5);

    TarsUniPacket old;
    old.OldRespIRet = -1;
    old.Put("a", 7);
    // No length stands in front here. The 22 payload bytes (0x16) map "a" to a map from "int32" to
    // 0007, which is 7 at tag 0.
    EXPECT_EQ(old.CreateOldRespEncode(),
              FromHex("1002 2002 3c 4c 50ff 6d000016 080001 060161 180001 0605696e743332 1d0000020007 780c"));
}

TEST(PacketTest, AReplyMayLeaveOutItsLastTwoFields) {
    const std::string fields = FromHex("1005 2c 3200989681 4c 5c 6d0000077b2261223a317d 780c");
    ResponsePacket reply;
    reply.Decode(FromHex("0000001b") + fields);
    EXPECT_EQ(reply.RequestId(), 10000001);
    EXPECT_EQ(AsView(reply.getTarsBuffer()), R"({"a":1})");
    EXPECT_EQ(reply.sResultDesc, std::nullopt);

    TarsOutputStream os;
    reply.WriteTo(os);
    // The missing fields are written as an empty text (8600) and an empty map (980c).
    EXPECT_EQ(os.toByteArray(), fields + FromHex("8600 980c"));
}

TEST(PacketTest, TheResultComesFromTheStatus) {
    TarsUniPacket packet;
    EXPECT_EQ(packet.getTarsResultCode(), 0);
    EXPECT_EQ(packet.getTarsResultDesc(), "");
    // A code that is not wholly a number, or is one past the largest int32_t, counts as 0.
    for (const auto& [text, code] : {std::pair{"-7", -7}, {" +12 ", 12}, {"12x", 0}, {"2147483648", 0}}) {
        packet.setTarsStatus({{"STATUS_RESULT_CODE", text}, {"STATUS_RESULT_DESC", "why"}});
        EXPECT_EQ(packet.getTarsResultCode(), code) << text;
    }
    EXPECT_EQ(packet.getTarsResultDesc(), "why");
}

TEST(PacketTest, AFailureIsTracedOnItsWayOut) {
    const ServiceScope scope;
    Lines trace;
    ServiceScope::Make<DebugTrace>([&](std::string_view line) { trace.emplace_back(line); });

    ResponsePacket reply;
    EXPECT_THROW(reply.Decode("abc"), ArgumentError);
    EXPECT_THROW(reply.Decode(FromHex("00000006 1005")), TarsDecodeException);
    // Fields read before the failure keep their new values.
    EXPECT_EQ(reply.Version(), 5);
    EXPECT_THAT(trace, ElementsAre(MatchesRegex("([0-9]{2}:){3}[0-9]{3}\tread file to end"),
                                   EndsWith("\tResponsePacket ReadFrom Exception: require field not exist."),
                                   EndsWith("\tResponsePacket Decode Exception: require field not exist.")));

    // A request names its own kind.
    trace.clear();
    EXPECT_THROW(TarsUniPacket().Decode(FromHex("00000006 1005")), TarsDecodeException);
    EXPECT_THAT(trace, Contains(EndsWith("\tTarsUniPacket Decode Exception: require field not exist.")));
}

} // namespace
} // namespace nox::test
