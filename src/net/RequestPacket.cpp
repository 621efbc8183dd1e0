/*
 * Writes and reads the request envelope, field by field, under the fixed tags 1 to 10. WriteTo and
 * ReadFrom must agree on tag and type for each field, and both go in ascending order of tag.
 */
#include "net/RequestPacket.h"

#include "net/tars/QTrace.h"
#include "net/tars/TarsInputStream.h"
#include "net/tars/TarsOutputStream.h"

namespace nox {

RequestPacket::RequestPacket(int16_t version, uint8_t packetType, int32_t messageType, int32_t requestId,
                             std::string servantName, std::string funcName, ByteArray buffer, int32_t timeout,
                             TextPairs contextPairs, TextPairs statusPairs)
    : iVersion(version), cPacketType(packetType), iMessageType(messageType), iRequestId(requestId),
      sServantName(std::move(servantName)), sFuncName(std::move(funcName)), sBuffer(std::move(buffer)),
      iTimeout(timeout), context(std::move(contextPairs)), status(std::move(statusPairs)) {}

// Writes whatever the members hold, so a packet read with Delivered would go out without its
// servant name, context and status.
void RequestPacket::WriteTo(TarsOutputStream& _os) const {
    _os.Write(iVersion, 1);
    _os.Write(cPacketType, 2);
    _os.Write(iMessageType, 3);
    _os.Write(iRequestId, 4);
    _os.Write(sServantName, 5);
    _os.Write(sFuncName, 6);
    _os.Write(sBuffer, 7);
    _os.Write(iTimeout, 8);
    _os.Write(context, 9);
    _os.Write(status, 10);
}

void RequestPacket::ReadFrom(TarsInputStream& _is, Fields fields) {
    // Members are assigned one by one, so a read that throws midway leaves the earlier ones
    // changed.
    QTrace::OnFailure("RequestPacket", "ReadFrom", [&] {
        iVersion = _is.Read(iVersion, 1, true);
        cPacketType = _is.Read(cPacketType, 2, true);
        iMessageType = _is.Read(iMessageType, 3, true);
        iRequestId = _is.Read(iRequestId, 4, true);
        // Both branches use the same tag and the same required flag, so a frame is held to the
        // same rule whichever fields are wanted.
        if (fields == Fields::All)
            sServantName = *_is.readString(5, true);
        else
            _is.skipString(5, true);
        sFuncName = *_is.readString(6, true);
        sBuffer = *_is.Read(sBuffer, 7, true);
        iTimeout = _is.Read(iTimeout, 8, true);
        ReadPairs(_is, context, 9, true, fields);
        ReadPairs(_is, status, 10, true, fields);
    });
}

} // namespace nox
