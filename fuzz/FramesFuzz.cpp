// Whatever the game server sends either decodes or is an `Error`, and what decodes can be sent again. The
// channel's decoding, which builds only what it delivers, refuses just what the whole one refuses.

#include "net/ResponsePacket.h"
#include "net/UniPacket.h"

#include <cstdlib>

namespace nox {
namespace {

/// Holds itself, and a field of every kind that the envelopes have no use for.
struct Tree : TarsStruct {
    void WriteTo(TarsOutputStream&) const override {}

    void ReadFrom(TarsInputStream& is) override {
        is.Read(uint64_t(), 1, false);
        is.Read(0.0, 2, false);
        is.readByteString({}, 3, false);
        is.Read(std::vector<bool>(), 4, false);
        is.Read(std::vector<uint16_t>(), 5, false);
        is.readMap<TarsMap<float, std::list<std::string>>>(6, false);
        is.Read(std::vector<Tree>(), 7, false);
        is.Read(Tree(), 20, false);
    }
};

template <class Action>
bool Succeeds(const Action& action) {
    try {
        action();
        return true;
    } catch (const Error&) {
        return false;
    }
}

void TryReply(std::string_view frame) {
    ResponsePacket reply;
    ResponsePacket delivered;
    const bool decodes = Succeeds([&] { reply.Decode(frame); });
    if (decodes)
        reply.getTarsResultCode();
    if (Succeeds([&] { delivered.Decode(frame, 0, Fields::Delivered); }) != decodes ||
        delivered.iRequestId != reply.iRequestId || delivered.sBuffer != reply.sBuffer)
        std::abort();
}

void TryPush(std::string_view frame) {
    TarsUniPacket push;
    TarsUniPacket delivered;
    const bool decodes = Succeeds([&] { push.Decode(frame); });
    if (Succeeds([&] { delivered.Decode(frame, 0, Fields::Delivered); }) != decodes ||
        delivered.FuncName() != push.FuncName() || delivered.getTarsBuffer() != push.getTarsBuffer())
        std::abort();
    if (!decodes || push.ServantName().empty() || push.FuncName().empty())
        return;
    TarsUniPacket again;
    again.Decode(push.Encode());
    if (again.RequestId() != push.RequestId() || again.getTarsBuffer() != push.getTarsBuffer())
        std::abort();
}

template <class... Kinds>
void TryAttributes(std::string_view bytes) {
    UniAttribute attributes;
    if (!Succeeds([&] { attributes.Decode(bytes); }))
        return;
    ((attributes.Get("a", Kinds()), attributes.ClearCacheData()), ...);
    UniAttribute().Decode(attributes.Encode());
}

} // namespace
} // namespace nox

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nox;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TryReply(bytes);
    TryPush(bytes);
    TryAttributes<int32_t, std::string, ByteArray, std::list<int64_t>, TextPairs, Tree>(bytes);
    Succeeds([&] { TarsInputStream(bytes).Read(Tree(), 0, true); });
    return 0;
}
