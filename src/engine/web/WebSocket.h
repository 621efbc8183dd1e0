#pragma once

#include "engine/web/WebSocketThread.h"

#include <string_view>

namespace nox {

/// A WebSocket client, for one connection. Make it with `std::make_shared`: once opened, it lasts at least
/// until it has closed. Main thread only. Its events come through the main thread's `Mailbox`, and what a
/// listener throws is logged. While the messages that have come and not yet been raised hold
/// `WebSocketConnection::MAX_HELD_BYTES`, it reads no more, so that TCP holds the server back.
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
    /// One binary message. Does nothing unless the connection is open. Throws, and sends nothing, while what
    /// waits to be sent would pass `WebSocketConnection::MAX_QUEUED_BYTES`: a server that reads nothing for
    /// as long as three pings take is a failed connection, but until then it must not cost more.
    void Send(std::string bytes);

    State GetState() const { return _state; }
    bool IsOpen() const { return _state == State::Open; }
    /// The most that the connection has held at once of the messages that it had received and this had not
    /// yet raised, each counted as its size and `WebSocketReport::MESSAGE_COST`; 0 once it has closed.
    size_t PeakHeld() const;

    /// Read by `Open`. Zero means no pings; otherwise a server that answers none of three in a row, and sends
    /// nothing else meanwhile, is a failed connection.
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

    void Close(uint16_t code);
    void Raise(const WebSocketReport& report);

    WebSocketAddress _address;
    std::weak_ptr<WebSocketConnection> _connection;
    State _state = State::Connecting;
    bool _hasOpened = false;
};

} // namespace nox
