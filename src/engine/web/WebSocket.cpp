#include "engine/web/WebSocket.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/FrameLoop.h"

#include <list>

namespace nox {

/// Holds the sockets that have not ended, and raises their events each frame.
class WebSocket::Dispatcher {
public:
    Dispatcher() {
        FrameLoop::Instance().Add(Phase::Completions, [this] {
            for (const auto& socket : sockets)
                socket->RaiseEvents();
            sockets.remove_if([](const auto& socket) { return socket->_hasEnded; });
        });
    }

    ~Dispatcher() {
        for (const auto& socket : sockets)
            socket->Close(GOING_AWAY);
    }

    WebSocketThread thread;
    // A list, because a listener may open another.
    std::list<std::shared_ptr<WebSocket>> sockets;
};

void WebSocket::Open() {
    Dispatcher& dispatcher = Service<Dispatcher>();
    _connection = dispatcher.thread.Connect(_address, pingInterval, [inbox = _inbox](WebSocketReport report) {
        const std::lock_guard lock(inbox->mutex);
        inbox->reports.push_back(std::move(report));
    });
    dispatcher.sockets.push_back(shared_from_this());
}

void WebSocket::Close(uint16_t code) {
    if (_state == State::Closing || _state == State::Closed)
        return;
    _state = State::Closing;
    if (const auto connection = _connection.lock())
        connection->Close(code);
}

void WebSocket::Send(std::string bytes) {
    if (const auto connection = _connection.lock(); connection && IsOpen())
        connection->Send(std::move(bytes));
}

void WebSocket::RaiseEvents() {
    std::vector<WebSocketReport> reports;
    {
        const std::lock_guard lock(_inbox->mutex);
        reports.swap(_inbox->reports);
    }
    for (const WebSocketReport& report : reports)
        Guarded([&] { Raise(report); });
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
        if (_hasOpened)
            call(report.kind == Kind::Text ? onText : onBinary, report.data);
        return;
    case Kind::Failed:
        _state = State::Closed;
        return call(onError, report.data);
    case Kind::Closed:
        _state = State::Closed;
        _hasEnded = true;
        return call(onClosed, report.closeCode, report.data);
    }
}

} // namespace nox
