/*
 * Times encoding a request and decoding its reply against one allocation and copy of a payload of
 * the same size. At 1 KiB the ratio shows mostly the fixed cost of the packets, at 1 MiB mostly
 * how often the bytes are copied on their way, which is why the two sizes have such different
 * targets.
 */
#include "net/ResponsePacket.h"
#include "net/UniPacket.h"
#include "support/Targets.h"

namespace nox::bench {
namespace {

void AllocateAndCopy(benchmark::State& state) {
    const std::string payload(state.range(), 'x');
    Measure(state, [&] {
        std::string copy = payload;
        // Nothing reads the copy, so these two calls keep the compiler from dropping it.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    });
}

std::string EncodeRequest(std::string_view payload) {
    TarsUniPacket request;
    request.RequestId() = 10000001;
    request.ServantName() = "Lobby";
    request.FuncName() = "login";
    request.setTarsPacketType(Const::PACKET_TYPE_TARSNORMAL);
    request.setTarsVersion(5);
    request.setTarsBuffer(ToByteArray(payload));
    return request.Encode();
}

void RequestAndReply(benchmark::State& state) {
    const std::string payload(state.range(), 'x');
    // The reply is built once, untimed. Zero bytes hold the place of the length word, and `Decode`
    // is given the frame with them in front.
    TarsOutputStream replyFrame(std::string(LENGTH_WORD_SIZE, '\0'));
    ResponsePacket(5, 0, 10000001, 0, 0, ToByteArray(payload), {}, {}, {}).WriteTo(replyFrame);
    Measure(state, [&] {
        benchmark::DoNotOptimize(EncodeRequest(payload).data());
        ResponsePacket reply;
        reply.Decode(replyFrame.getMemoryStream());
        benchmark::DoNotOptimize(reply.sBuffer.data());
    });
}

BENCHMARK(AllocateAndCopy)->Arg(1024)->Arg(1048576);
BENCHMARK(RequestAndReply)->Arg(1024)->Arg(1048576);

const Target SMALL =
    Ratio("a request and its reply of 1 KiB, to a copy", "RequestAndReply/1024", "AllocateAndCopy/1024", 25);
const Target LARGE = Ratio("a request and its reply of 1 MiB, to a copy", "RequestAndReply/1048576",
                           "AllocateAndCopy/1048576", 4);

} // namespace
} // namespace nox::bench
