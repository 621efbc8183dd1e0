/*
 * Decodes a response from a frame and writes or reads its fields under the tags 1 to 9. The
 * numbering is its own: the request id has tag 3 and the message type 4, the reverse of
 * RequestPacket.
 */
#include "net/ResponsePacket.h"

#include "net/tars/QTrace.h"
#include "net/tars/TarsInputStream.h"
#include "net/tars/TarsOutputStream.h"

namespace nox {

// Here requestId comes before messageType, unlike in RequestPacket's constructor. Both are
// int32_t, so swapped arguments would compile.
ResponsePacket::ResponsePacket(int16_t version, uint8_t packetType, int32_t requestId, int32_t messageType,
                               int32_t ret, ByteArray buffer, TextPairs contextPairs,
                               std::optional<std::string> resultDesc, TextPairs statusPairs)
    : iVersion(version), cPacketType(packetType), iRequestId(requestId), iMessageType(messageType), iRet(ret),
      sBuffer(std::move(buffer)), status(std::move(statusPairs)), sResultDesc(std::move(resultDesc)),
      context(std::move(contextPairs)) {}

void ResponsePacket::Decode(std::string_view buffer, size_t Index, Fields fields) {
    // This runs outside OnFailure, so the error for a missing length word does not pass through
    // it.
    TarsInputStream is(FieldsOfFrame(buffer, Index));
    QTrace::OnFailure("ResponsePacket", "Decode", [&] { ReadFrom(is, fields); });
}

void ResponsePacket::WriteTo(TarsOutputStream& _os) const {
    _os.Write(iVersion, 1);
    _os.Write(cPacketType, 2);
    _os.Write(iRequestId, 3);
    _os.Write(iMessageType, 4);
    _os.Write(iRet, 5);
    _os.Write(sBuffer, 6);
    _os.Write(status, 7);
    _os.Write(sResultDesc, 8);
    _os.Write(context, 9);
}

void ResponsePacket::ReadFrom(TarsInputStream& _is, Fields fields) {
    QTrace::OnFailure("ResponsePacket", "ReadFrom", [&] {
        iVersion = _is.Read(iVersion, 1, true);
        cPacketType = _is.Read(cPacketType, 2, true);
        iRequestId = _is.Read(iRequestId, 3, true);
        iMessageType = _is.Read(iMessageType, 4, true);
        iRet = _is.Read(iRet, 5, true);
        sBuffer = *_is.Read(sBuffer, 6, true);
        ReadPairs(_is, status, 7, true, fields);
        // The description may be absent, so the result is stored as an optional and not
        // dereferenced, unlike the required buffer above.
        if (fields == Fields::All)
            sResultDesc = _is.readString(8, false);
        else
            _is.skipString(8, false);
        ReadPairs(_is, context, 9, false, fields);
    });
}

} // namespace nox
