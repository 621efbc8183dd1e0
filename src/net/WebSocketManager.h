#pragma once

#include "engine/lua/Callback.h"
#include "engine/reflect/Object.h"
#include "net/UniPacket.h"

#include <chrono>
#include <unordered_map>

namespace nox {

class WebSocket;

/// The running application's pings to the game server: one this often, and a server that answers none of
/// three in a row, and sends nothing else meanwhile, has been lost.
struct GameServerPings {
    std::chrono::milliseconds interval = std::chrono::seconds(3);
};

/// The one connection to the game server. It frames requests, pairs each reply with its request, and hands
/// replies and pushes to the scripts. Main thread only.
class WebSocketManager : public Object {
    NOX_CLASS(WebSocketManager, Object);

public:
    using OptionalText = std::optional<std::string_view>;
    using ReceiveCallback = Callback<void(std::string_view servantName, std::string_view funcName,
                                          std::string_view payload, int32_t packetType, int32_t requestId)>;

    static constexpr uint8_t DECODE_TYPE_BYTE = 1;
    /// The version of every request, and of the pushes that are delivered.
    static constexpr uint8_t DECODE_TYPE_JSON = 5;
    static constexpr size_t HEAD_SIZE = LENGTH_WORD_SIZE;
    /// The requests that may wait for their replies on one connection. A game whose server answers has a few.
    static constexpr size_t MAX_WAITING_REQUESTS = 10'000;

    static WebSocketManager& Instance();

    void SetConnectCb(Callback<void(bool)> cb) { _connectCb = std::move(cb); }
    void SetRecvCb(ReceiveCallback cb) { _recbCb = std::move(cb); }
    void SetCloseCb(Callback<void(uint16_t, std::string_view)> cb) { _closeCb = std::move(cb); }
    void SetErrorCb(Callback<void(std::string_view)> cb) { _errorCb = std::move(cb); }

    /// Closes the present connection, without telling the scripts, even if `url` then proves malformed.
    void ConnectedToServer(OptionalText url);
    /// Does nothing unless the connection is open.
    void Disconnect();
    bool IsConnected() const;
    /// 0 connecting, 1 open, 2 closing, 3 closed or none.
    int32_t State() const;

    /// Answers the request's id, even when there is no open connection to send it on; such a request is
    /// dropped, and none waits for a reply. `context` is keys and values in turn, separated by commas. Each
    /// text goes out as valid UTF-8, a bad sequence as U+FFFD. Throws, and sends nothing, while
    /// `MAX_WAITING_REQUESTS` wait, or while the connection has as much as it may waiting to be sent.
    int32_t SendTars(OptionalText servantName, OptionalText funcName, OptionalText jsonData,
                     OptionalText context = {});
    /// One binary message of the text as valid UTF-8, if the connection is open. Throws as `SendTars` does
    /// while the connection has as much as it may waiting to be sent.
    void SendAsync(std::string_view msg);
    /// One binary message of these very bytes, if the connection is open.
    void Send(std::string msg);

private:
    void OnOpened();
    void OnBinary(std::string_view frame);
    void OnClosed(const WebSocket& sender, uint16_t code, std::string_view message);
    void OnError(const WebSocket& sender, std::string_view reason);

    void ReceiveReply(std::string_view frame);
    void ReceivePush(std::string_view frame, int32_t packetType);

    std::shared_ptr<WebSocket> _socket;
    Callback<void(bool)> _connectCb;
    ReceiveCallback _recbCb;
    Callback<void(uint16_t, std::string_view)> _closeCb;
    Callback<void(std::string_view)> _errorCb;
    /// What a reply is delivered with.
    struct SentRequest {
        std::string servantName;
        std::string funcName;
    };

    int32_t _requestId = 10'000'000;
    /// The requests of the present connection that wait for their replies. A reply that comes on a later
    /// connection is one to no request: that connection never had it.
    std::unordered_map<int32_t, SentRequest> _cacheSendPackets{1000};
};

} // namespace nox
