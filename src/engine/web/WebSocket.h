#pragma once

#include "engine/web/WebSocketThread.h"

#include <mutex>
#include <string_view>
#include <vector>

namespace nox {

/// A WebSocket client, for one connection. Make it with `std::make_shared`: once opened, it lasts at least
/// until it has closed. Main thread only. Its events come in the frame's `Completions` phase, and what a
/// listener throws is logged.
class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    enum class State { Connecting, Open, Closing, Closed };

    /// Throws `ArgumentError` unless `url` is a "ws" or "wss" one.
    explicit WebSocket(const std::string& url) : _address(WebSocketAddress::Parse(url)) {}

    /// Call it once. A "wss" server needs a trusted certificate for its host name.
    void Open();
    /// After what has been sent. One that is still opening raises no event but `onClosed`, or `onError`
    /// first.
    void Close() { Close(NORMAL_CLOSURE); }
    /// One binary message. Does nothing unless the connection is open.
    void Send(std::string bytes);

    State GetState() const { return _state; }
    bool IsOpen() const { return _state == State::Open; }

    /// Read by `Open`. Zero means no pings.
    std::chrono::milliseconds pingInterval{0};

    std::function<void(WebSocket& sender)> onOpened;
    std::function<void(WebSocket& sender, std::string_view text)> onText;
    std::function<void(WebSocket& sender, std::string_view bytes)> onBinary;
    /// The connection has failed, and `onClosed` follows.
    std::function<void(WebSocket& sender, std::string_view reason)> onError;
    /// The code is the server's, 1005 when it gave none, and 1006 when it never sent a close.
    std::function<void(WebSocket& sender, uint16_t code, std::string_view reason)> onClosed;

private:
    class Dispatcher;

    static constexpr uint16_t NORMAL_CLOSURE = 1000;
    static constexpr uint16_t GOING_AWAY = 1001;

    struct Inbox {
        std::mutex mutex;
        std::vector<WebSocketReport> reports;
    };

    void Close(uint16_t code);
    void RaiseEvents();
    void Raise(const WebSocketReport& report);

    WebSocketAddress _address;
    std::weak_ptr<WebSocketConnection> _connection;
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
    State _state = State::Connecting;
    bool _hasOpened = false;
    bool _hasEnded = false;
};

} // namespace nox
