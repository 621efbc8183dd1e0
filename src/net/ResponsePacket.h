#pragma once

#include "net/Envelope.h"
#include "net/tars/TarsKinds.h"

namespace nox {

/// The envelope of a reply. The id comes before the message type, the other way round from a request.
class ResponsePacket : public TarsStruct {
public:
    static constexpr size_t UniPacketHeadSize = LENGTH_WORD_SIZE;

    ResponsePacket() = default;
    ResponsePacket(int16_t version, uint8_t packetType, int32_t requestId, int32_t messageType, int32_t ret,
                   ByteArray buffer, TextPairs contextPairs, std::optional<std::string> resultDesc,
                   TextPairs statusPairs);

    /// Reads the frame that begins at `Index`.
    void Decode(std::string_view buffer, size_t Index = 0, Fields fields = Fields::All);

    void WriteTo(TarsOutputStream& _os) const override;
    void ReadFrom(TarsInputStream& _is) override { ReadFrom(_is, Fields::All); }
    /// `Delivered` leaves the status, the description and the context as they were.
    void ReadFrom(TarsInputStream& _is, Fields fields);

    int16_t& Version() { return iVersion; }
    uint8_t& PacketType() { return cPacketType; }
    int32_t& RequestId() { return iRequestId; }
    int32_t& MessageType() { return iMessageType; }
    int32_t& Ret() { return iRet; }

    const ByteArray& getTarsBuffer() const { return sBuffer; }
    const TextPairs& getTarsContext() const { return context; }
    const TextPairs& getTarsStatus() const { return status; }
    int32_t getTarsResultCode() const { return ResultCodeIn(status); }
    std::string getTarsResultDesc() const { return ResultDescIn(status); }

    int16_t iVersion = 0;
    uint8_t cPacketType = 0;
    int32_t iRequestId = 0;
    int32_t iMessageType = 0;
    int32_t iRet = 0;
    ByteArray sBuffer;
    TextPairs status;
    // A reply may leave out these two.
    std::optional<std::string> sResultDesc = std::string();
    TextPairs context;
};

} // namespace nox
