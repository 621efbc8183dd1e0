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

    Kind kind;
    /// The message, or the reason for the failure or the close.
    std::string data;
    uint16_t closeCode = 0;
};

/// The network side of a `WebSocket`. Any thread may call it.
class WebSocketConnection {
public:
    virtual ~WebSocketConnection() = default;

    virtual void Send(std::string bytes) = 0;
    /// After what has been sent. One that is still opening is simply dropped.
    virtual void Close(uint16_t code) = 0;
};

/// The one thread on which all connections run.
class WebSocketThread {
public:
    /// Called on that thread.
    using Listener = std::function<void(WebSocketReport)>;

    WebSocketThread();
    /// Gives the connections a second to finish closing, and then drops them.
    ~WebSocketThread();

    /// The connection lasts until it has closed. An interval of zero means no pings.
    std::weak_ptr<WebSocketConnection> Connect(WebSocketAddress address,
                                               std::chrono::milliseconds pingInterval, Listener listener);

private:
    struct Loop;

    std::unique_ptr<Loop> _loop;
};

} // namespace nox
