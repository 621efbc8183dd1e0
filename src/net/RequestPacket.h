#pragma once

#include "net/Envelope.h"
#include "net/tars/TarsKinds.h"

namespace nox {

/// The envelope of a request, and of a push from the server. All of its fields are required.
class RequestPacket : public TarsStruct {
public:
    RequestPacket() = default;
    RequestPacket(int16_t version, uint8_t packetType, int32_t messageType, int32_t requestId,
                  std::string servantName, std::string funcName, ByteArray buffer, int32_t timeout,
                  TextPairs contextPairs, TextPairs statusPairs);

    void WriteTo(TarsOutputStream& _os) const override;
    void ReadFrom(TarsInputStream& _is) override { ReadFrom(_is, Fields::All); }
    /// `Delivered` leaves the servant name, the context and the status empty.
    void ReadFrom(TarsInputStream& _is, Fields fields);

    int16_t iVersion = 0;
    uint8_t cPacketType = 0;
    int32_t iMessageType = 0;
    int32_t iRequestId = 0;
    std::string sServantName;
    std::string sFuncName;
    ByteArray sBuffer;
    int32_t iTimeout = 0;
    TextPairs context;
    TextPairs status;
};

} // namespace nox
