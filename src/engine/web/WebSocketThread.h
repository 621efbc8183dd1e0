#pragma once

#include "engine/web/WebSocketAddress.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace nox {

/// What a connection tells its `WebSocket`. `Closed` always comes, and comes last.
struct WebSocketReport {
    enum class Kind { Opened, Text, Binary, Failed, Closed };

    /// What holding a message costs beside its bytes, in the report and on its way to the main thread.
    static constexpr size_t MESSAGE_COST = 128;

    /// What it counts for in what a connection holds.
    size_t Cost() const {
        return kind == Kind::Text || kind == Kind::Binary ? data.size() + MESSAGE_COST : 0;
    }

    Kind kind;
    /// The message, or the reason for the failure or the close.
    std::string data;
    uint16_t closeCode = 0;
};

/// The network side of a `WebSocket`. Any thread may call it.
class WebSocketConnection {
public:
    /// What a connection may hold of the messages that it has reported and that have not been taken: past
    /// it, it reads no more from the socket until they have been, so that TCP holds the server back. One
    /// message may go over it by its whole size.
    static constexpr size_t MAX_HELD_BYTES = size_t{32} << 20;
    /// What may wait to be sent, so that a server that stops reading costs no more. One message may go over
    /// it by its whole size when nothing else waits.
    static constexpr size_t MAX_QUEUED_BYTES = size_t{16} << 20;

    virtual ~WebSocketConnection() = default;

    /// Answers false, and sends nothing, when it would go over `MAX_QUEUED_BYTES`.
    [[nodiscard]] virtual bool Send(std::string bytes) = 0;
    /// After what has been sent. One that is still opening is simply dropped.
    virtual void Close(uint16_t code) = 0;
    /// A report has been taken; `cost` is its `Cost`.
    virtual void Take(size_t cost) = 0;
    /// The most that it has held at once.
    virtual size_t PeakHeld() const = 0;
};

/// The one thread on which all connections run.
class WebSocketThread {
public:
    /// Called on that thread.
    using Listener = std::function<void(WebSocketReport)>;

    WebSocketThread();
    /// Gives the connections a second to finish closing, and then drops them.
    ~WebSocketThread();

    /// The connection lasts until it has closed. An interval of zero means no pings; otherwise a server that
    /// answers none of three in a row, and sends nothing else meanwhile, has been lost, and so has one that
    /// takes nothing of what waits to be sent for as long.
    std::weak_ptr<WebSocketConnection> Connect(WebSocketAddress address,
                                               std::chrono::milliseconds pingInterval, Listener listener);

private:
    struct Loop;

    std::unique_ptr<Loop> _loop;
};

} // namespace nox
