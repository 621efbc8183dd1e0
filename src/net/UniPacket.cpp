#include "net/UniPacket.h"

#include "net/tars/ByteConverter.h"

#include <cstring>

namespace nox {
namespace {

/// Holds all but the payload of a usual request, so that its buffer never has to grow.
constexpr size_t ENVELOPE_ROOM = 256;

} // namespace

std::string UniPacket::Encode() const {
    if (_package.sServantName.empty())
        throw ArgumentError("servantName can not is null");
    if (_package.sFuncName.empty())
        throw ArgumentError("funcName can not is null");

    std::string frame;
    frame.reserve(ENVELOPE_ROOM + _package.sBuffer.size());
    frame.resize(UniPacketHeadSize);
    TarsOutputStream os = NewWriter(std::move(frame));
    _package.WriteTo(os);
    frame = std::move(os.getMemoryStream());

    const int32_t length = ByteConverter::BigEndian(static_cast<int32_t>(frame.size()));
    std::memcpy(frame.data(), &length, sizeof length);
    return frame;
}

void UniPacket::Decode(std::string_view buffer, size_t Index, Fields fields) {
    TarsInputStream is = NewReader(FieldsOfFrame(buffer, Index));
    QTrace::OnFailure(TypeName(), "Decode", [&] { _package.ReadFrom(is, fields); });
    Version = _package.iVersion;
}

std::string UniPacket::CreateOldRespEncode() const {
    TarsOutputStream attributes = NewWriter();
    attributes.Write(_data, 0);

    TarsOutputStream os = NewWriter();
    os.Write(_package.iVersion, 1);
    os.Write(_package.cPacketType, 2);
    os.Write(_package.iRequestId, 3);
    os.Write(_package.iMessageType, 4);
    os.Write(OldRespIRet, 5);
    os.Write(ToByteArray(attributes.getMemoryStream()), 6);
    os.Write(_package.status, 7);
    return os.toByteArray();
}

} // namespace nox
