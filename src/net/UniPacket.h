#pragma once

#include "net/RequestPacket.h"
#include "net/tars/UniAttribute.h"

namespace nox {

/// A request envelope that can be made into a frame and filled from one. Its attributes never enter a frame.
class UniPacket : public UniAttribute {
public:
    static constexpr size_t UniPacketHeadSize = LENGTH_WORD_SIZE;

    UniPacket() { setVersion(Const::PACKET_TYPE_TUP); }

    std::string_view TypeName() const override { return "UniPacket"; }

    std::string& ServantName() { return _package.sServantName; }
    std::string& FuncName() { return _package.sFuncName; }
    int32_t& RequestId() { return _package.iRequestId; }

    /// Of both the envelope and the attributes.
    void setVersion(int16_t iVer) { Version = _package.iVersion = iVer; }
    int16_t getVersion() const { return _package.iVersion; }

    /// The whole frame. Throws `ArgumentError` without a servant name or a function name.
    std::string Encode() const;
    /// Reads the frame that begins at `Index`.
    void Decode(std::string_view buffer, size_t Index = 0, Fields fields = Fields::All);

    /// The fields of a reply, without a length word, whose payload is the version-2 attributes.
    std::string CreateOldRespEncode() const;

    void WriteTo(TarsOutputStream& _os) const override { _package.WriteTo(_os); }
    void ReadFrom(TarsInputStream& _is) override { _package.ReadFrom(_is); }

    /// The result that `CreateOldRespEncode` writes.
    int32_t OldRespIRet = 0;

protected:
    RequestPacket _package;
};

/// The request builder.
class TarsUniPacket : public UniPacket {
public:
    TarsUniPacket() { setTarsPacketType(Const::PACKET_TYPE_TUP); }

    std::string_view TypeName() const override { return "TarsUniPacket"; }

    void setTarsVersion(int16_t version) { setVersion(version); }
    void setTarsPacketType(uint8_t packetType) { _package.cPacketType = packetType; }
    void setTarsMessageType(int32_t messageType) { _package.iMessageType = messageType; }
    void setTarsTimeout(int32_t timeout) { _package.iTimeout = timeout; }
    void setTarsBuffer(ByteArray buffer) { _package.sBuffer = std::move(buffer); }
    void setTarsContext(TextPairs context) { _package.context = std::move(context); }
    void setTarsStatus(TextPairs status) { _package.status = std::move(status); }

    int16_t getTarsVersion() const { return _package.iVersion; }
    uint8_t getTarsPacketType() const { return _package.cPacketType; }
    int32_t getTarsMessageType() const { return _package.iMessageType; }
    int32_t getTarsTimeout() const { return _package.iTimeout; }
    const ByteArray& getTarsBuffer() const { return _package.sBuffer; }
    const TextPairs& getTarsContext() const { return _package.context; }
    const TextPairs& getTarsStatus() const { return _package.status; }
    int32_t getTarsResultCode() const { return ResultCodeIn(_package.status); }
    std::string getTarsResultDesc() const { return ResultDescIn(_package.status); }
};

} // namespace nox
