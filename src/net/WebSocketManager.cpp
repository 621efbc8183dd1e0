#include "net/WebSocketManager.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Text.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/web/WebSocket.h"
#include "net/ResponsePacket.h"

namespace nox {
namespace {

constexpr int32_t PACKET_TYPE_TAG = 2;
constexpr int32_t PUSH_REQUEST_ID = -1;

/// The payload as valid UTF-8: its own bytes when they are, since they may be most of the frame.
std::string_view PayloadText(const ByteArray& payload, std::string& repaired) {
    const std::string_view bytes = AsView(payload);
    if (IsValidUtf8(bytes))
        return bytes;
    repaired = ToValidUtf8(bytes);
    return repaired;
}

/// A message that does not decode costs a line of the log, and a flood of them a line a second.
bool Decoded(const auto& decode) {
    try {
        decode();
        return true;
    } catch (const std::exception& error) {
        Log::Repeated(LogLevel::Error, error.what());
        return false;
    }
}

TextPairs ParseContext(std::string_view context) {
    const std::vector<std::string> pieces = Split(context, ',');
    TextPairs pairs;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2)
        pairs.Set(pieces[i], pieces[i + 1]);
    return pairs;
}

} // namespace

NOX_DESCRIBE(WebSocketManager, "WebSocketManager") {
    c.About("The one connection to the game server: it frames requests, pairs each reply with its request, "
            "and hands replies and pushes to the scripts.");
    c.StaticReadOnly("Instance", &WebSocketManager::Instance).About("The one connection.");
    c.Constant("DECODE_TYPE_BYTE", WebSocketManager::DECODE_TYPE_BYTE)
        .About("The version of a packet whose payload is bytes: 1.");
    c.Constant("DECODE_TYPE_JSON", WebSocketManager::DECODE_TYPE_JSON)
        .About("The version of every request, and of the pushes that are delivered: 5.");
    c.Method("SetConnectCb(cb)", &WebSocketManager::SetConnectCb)
        .About("Sets the function called with true when the connection opens; nil for none.");
    c.Method("SetRecvCb(cb)", &WebSocketManager::SetRecvCb)
        .About("Sets the function that gets each reply and push: servant name, function name, JSON payload, "
               "packet type and request id; nil for none.");
    c.Method("SetCloseCb(cb)", &WebSocketManager::SetCloseCb)
        .About("Sets the function called with the close code and reason when the connection closes; nil for "
               "none.");
    c.Method("SetErrorCb(cb)", &WebSocketManager::SetErrorCb)
        .About("Sets the function called with the error text when the connection fails; nil for none.");
    c.Method("ConnectedToServer(url)", &WebSocketManager::ConnectedToServer)
        .About("Closes the present connection, without telling the scripts, and connects to the ws:// or "
               "wss:// address.");
    c.Method("Disconnect()", &WebSocketManager::Disconnect)
        .About("Closes the connection; nothing happens unless it is open.");
    c.Method("IsConnected()", &WebSocketManager::IsConnected).About("Whether the connection is open.");
    c.Method("State()", &WebSocketManager::State).About("0 connecting, 1 open, 2 closing, 3 closed or none.");
    c.Method("SendTars(servantName, funcName, jsonData, context)", &WebSocketManager::SendTars)
        .About(fmt::format(
            "Sends a request with the JSON payload and answers its id; without an open "
            "connection the request is dropped, and no reply comes. context is keys and values in "
            "turn, separated by commas. A nil jsonData is an error, and so is a request while {} "
            "wait for their replies or {} MiB wait to be sent.",
            WebSocketManager::MAX_WAITING_REQUESTS, WebSocketConnection::MAX_QUEUED_BYTES >> 20));
    c.Method("SendAsync(msg)", &WebSocketManager::SendAsync)
        .About(
            fmt::format("Sends the text, made valid UTF-8, as one binary message, if the connection is open; "
                        "an error while {} MiB wait to be sent.",
                        WebSocketConnection::MAX_QUEUED_BYTES >> 20));
    // Scripts call these, but the connection pings and delivers by itself.
    for (const char* signature : {"Ping()", "Pong()", "Update()"})
        c.Method(signature, [](WebSocketManager&) {
         }).About("Does nothing: the connection pings and delivers by itself.");
}

WebSocketManager& WebSocketManager::Instance() {
    return Service<WebSocketManager>();
}

void WebSocketManager::ConnectedToServer(OptionalText url) {
    if (const auto replaced = std::exchange(_socket, nullptr))
        replaced->Close();
    _cacheSendPackets.clear();

    _socket = std::make_shared<WebSocket>(std::string(url.value_or("")));
    _socket->onOpened = [this](WebSocket&) { OnOpened(); };
    _socket->onBinary = [this](WebSocket&, std::string_view frame) { OnBinary(frame); };
    _socket->onClosed = std::bind_front(&WebSocketManager::OnClosed, this);
    _socket->onError = std::bind_front(&WebSocketManager::OnError, this);
    _socket->pingInterval = Service<GameServerPings>().interval;
    _socket->Open();
}

void WebSocketManager::Disconnect() {
    if (IsConnected())
        _socket->Close();
}

bool WebSocketManager::IsConnected() const {
    return _socket && _socket->IsOpen();
}

int32_t WebSocketManager::State() const {
    return static_cast<int32_t>(_socket ? _socket->GetState() : WebSocket::State::Closed);
}

int32_t WebSocketManager::SendTars(OptionalText servantName, OptionalText funcName, OptionalText jsonData,
                                   OptionalText context) {
    const int32_t id = ++_requestId;
    if (!jsonData)
        throw ArgumentError("jsonData is nil");

    TarsUniPacket request;
    request.RequestId() = id;
    request.ServantName() = servantName.value_or("");
    request.FuncName() = funcName.value_or("");
    request.setTarsPacketType(Const::PACKET_TYPE_TARSNORMAL);
    request.setTarsVersion(DECODE_TYPE_JSON);
    request.setTarsBuffer(ToByteArray(ToValidUtf8(*jsonData)));
    request.setTarsContext(ParseContext(context.value_or("")));

    std::string frame = request.Encode();
    if (!IsConnected())
        return id;
    if (_cacheSendPackets.size() >= MAX_WAITING_REQUESTS)
        throw Error("the request was not sent: {} requests wait for their replies, the most that may",
                    MAX_WAITING_REQUESTS);
    _socket->Send(std::move(frame));
    _cacheSendPackets.emplace(id,
                              SentRequest{std::move(request.ServantName()), std::move(request.FuncName())});
    return id;
}

void WebSocketManager::SendAsync(std::string_view msg) {
    Send(ToValidUtf8(msg));
}

void WebSocketManager::Send(std::string msg) {
    if (_socket)
        _socket->Send(std::move(msg));
}

// The connection's lines are counted by place too: a server that drops every connection would otherwise make
// thousands a second of them, as the scripts connect again.
void WebSocketManager::OnOpened() {
    Log::Repeated(LogLevel::Info, "[WebSocket] Connect Success");
    _connectCb(true);
}

void WebSocketManager::OnClosed(const WebSocket& sender, uint16_t code, std::string_view message) {
    if (&sender != _socket.get())
        return;
    _cacheSendPackets.clear();
    Log::Repeated(LogLevel::Warning, fmt::format("[WebSocket] close {}", message));
    Guarded([&] { _closeCb(code, message); });
    // The script may have connected again.
    if (&sender == _socket.get())
        _socket = nullptr;
}

void WebSocketManager::OnError(const WebSocket& sender, std::string_view reason) {
    if (&sender != _socket.get())
        return;
    Log::Repeated(LogLevel::Error, fmt::format("[WebSocket] error {}", reason));
    _errorCb(reason);
}

// The socket logs what the scripts' function throws, and goes on to the next.
void WebSocketManager::OnBinary(std::string_view frame) {
    int32_t packetType = 0;
    if (!Decoded(
            [&] { packetType = *TarsInputStream(FieldsOfFrame(frame, 0)).read(0, PACKET_TYPE_TAG, true); }))
        return;
    if (packetType == Const::PACKET_TYPE_TARSNORMAL)
        ReceiveReply(frame);
    else
        ReceivePush(frame, packetType);
}

void WebSocketManager::ReceiveReply(std::string_view frame) {
    ResponsePacket reply;
    if (!Decoded([&] { reply.Decode(frame, 0, Fields::Delivered); }))
        return;
    const auto entry = _cacheSendPackets.extract(reply.iRequestId);
    if (!entry) {
        constexpr std::string_view unmatched = "返回协议找不到对应的请求协议 requestId: ";
        Log::Repeated(LogLevel::Error, fmt::format("{}{}", unmatched, reply.iRequestId));
        return;
    }
    const SentRequest& request = entry.mapped();
    std::string repaired;
    _recbCb(request.servantName, request.funcName, PayloadText(reply.sBuffer, repaired),
            Const::PACKET_TYPE_TARSNORMAL, reply.iRequestId);
}

void WebSocketManager::ReceivePush(std::string_view frame, int32_t packetType) {
    TarsUniPacket push;
    if (!Decoded([&] { push.Decode(frame, 0, Fields::Delivered); }))
        return;
    if (push.getTarsVersion() != DECODE_TYPE_JSON)
        return;
    std::string repaired;
    _recbCb("", push.FuncName(), PayloadText(push.getTarsBuffer(), repaired), packetType, PUSH_REQUEST_ID);
}

} // namespace nox
