/*
 * Keeps the main-thread side of a WebSocket: calls go to a connection on the network thread, and
 * its reports come back through the mailbox to `Raise`, which changes the state and calls the
 * listeners. The dispatcher's list owns each opened socket until its `Closed` report, while the
 * socket holds its connection only weakly.
 */
#include "engine/web/WebSocket.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Mailbox.h"

#include <list>

namespace nox {

/// Holds the sockets that have not ended.
class WebSocket::Dispatcher {
public:
    // Runs before the members are destroyed, so the thread still exists to take the closes, and
    // its own destructor then gives them a moment to finish.
    ~Dispatcher() {
        for (const auto& socket : sockets)
            socket->Close(GOING_AWAY);
    }

    WebSocketThread thread;
    std::list<std::shared_ptr<WebSocket>> sockets;
};

void WebSocket::Open() {
    Dispatcher& dispatcher = Service<Dispatcher>();
    // The network thread must never be the one to end a socket, so it holds none.
    const auto hand = [mailbox = Mailbox::Main(), socket = weak_from_this()](WebSocketReport report) {
        mailbox.Post([socket, report = std::move(report)] {
            if (const auto self = socket.lock())
                self->Raise(report);
        });
    };
    _connection = dispatcher.thread.Connect(_address, pingInterval, hand);
    dispatcher.sockets.push_back(shared_from_this());
}

void WebSocket::Close(uint16_t code) {
    if (_state == State::Closing || _state == State::Closed)
        return;
    // Changes at once, so `Send` does nothing from here on, though messages may still arrive until
    // the `Closed` report.
    _state = State::Closing;
    if (const auto connection = _connection.lock())
        connection->Close(code);
}

void WebSocket::Send(std::string bytes) {
    const auto connection = _connection.lock();
    if (!connection || !IsOpen())
        return;
    if (!connection->Send(std::move(bytes)))
        throw Error("the message was not sent: {} MiB sent before still wait for the server to read them",
                    WebSocketConnection::MAX_QUEUED_BYTES >> 20);
}

size_t WebSocket::PeakHeld() const {
    const auto connection = _connection.lock();
    return connection ? connection->PeakHeld() : 0;
}

void WebSocket::Raise(const WebSocketReport& report) {
    const auto call = [this](const auto& listener, const auto&... arguments) {
        if (listener)
            listener(*this, arguments...);
    };
    using Kind = WebSocketReport::Kind;
    switch (report.kind) {
    case Kind::Opened:
        // `Close` may have been called while this report was waiting.
        if (_state != State::Connecting)
            return;
        _state = State::Open;
        _hasOpened = true;
        return call(onOpened);
    case Kind::Text:
    case Kind::Binary:
        // Given back before the listener runs, and also for a message that is not raised;
        // otherwise the connection could stay paused for good.
        if (const auto connection = _connection.lock())
            connection->Take(report.Cost());
        // Messages are still raised while closing, but not if `onOpened` was skipped.
        if (_hasOpened)
            call(report.kind == Kind::Text ? onText : onBinary, report.data);
        return;
    case Kind::Failed:
        // The socket stays in the list here, because the `Closed` report that follows removes it.
        _state = State::Closed;
        return call(onError, report.data);
    case Kind::Closed:
        _state = State::Closed;
        // The mailbox task in `Open` holds its own reference, so the socket outlives its removal
        // until `onClosed` returns.
        if (Dispatcher* dispatcher = FindService<Dispatcher>())
            dispatcher->sockets.remove(shared_from_this());
        return call(onClosed, report.closeCode, report.data);
    }
}

} // namespace nox
