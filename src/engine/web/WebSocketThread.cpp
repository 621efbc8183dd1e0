// The only file that includes Beast, which is slow to compile.

#include "engine/web/WebSocketThread.h"

#include "engine/base/Log.h"

// Asio uses this without including it.
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <sys/ioctl.h>

#include <atomic>
#include <deque>
#include <future>
#include <optional>

namespace nox {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;

using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Kind = WebSocketReport::Kind;

constexpr auto OPEN_TIME_LIMIT = 30s;
constexpr auto CLOSE_TIME_LIMIT = 5s;
constexpr auto SHUTDOWN_TIME_LIMIT = 1s;
constexpr size_t MAX_MESSAGE_SIZE = 128 * 1024 * 1024;
constexpr int MAX_UNANSWERED_PINGS = 3;

/// A TCP socket whose end, once the WebSocket layer is done with it, is at once. Beast would otherwise wait
/// for the server to close its side, and a server that breaks the protocol and then holds the socket would
/// keep the failure from being reported.
///
/// It also tells what the server has taken of what was written, so that a write that makes no progress can
/// be told from a long one that does.
class ClientSocket : public Tcp::socket {
public:
    using Tcp::socket::socket;

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        Tcp::socket::async_write_some(
            buffers, [this, handler = std::forward<Handler>(handler)](ErrorCode error, size_t size) mutable {
                _written += size;
                std::move(handler)(error, size);
            });
    }

    /// What the server's side has taken of what was written, and what the kernel still holds of it.
    std::pair<size_t, size_t> Sent() {
        int unsent = 0;
        if (ioctl(native_handle(), TIOCOUTQ, &unsent) != 0 || unsent < 0)
            unsent = 0;
        const auto held = static_cast<size_t>(unsent);
        return {_written - std::min(held, _written), held};
    }

private:
    size_t _written = 0;
};

using TlsSocket = asio::ssl::stream<ClientSocket>;

template <class Handler>
void async_teardown(boost::beast::role_type, ClientSocket& socket, Handler&& handler) {
    ErrorCode ignored;
    socket.close(ignored);
    asio::post(socket.get_executor(),
               boost::beast::bind_front_handler(std::forward<Handler>(handler), ErrorCode()));
}

/// Without the TLS close: the connection is over either way.
template <class Handler>
void async_teardown(boost::beast::role_type role, TlsSocket& stream, Handler&& handler) {
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

std::string Describe(ErrorCode error) {
    if (error == websocket::error::message_too_big)
        return fmt::format("The WebSocket message is over {} MiB", MAX_MESSAGE_SIZE >> 20);
    return error.message();
}

/// Trusts the system's authorities, and those that SSL_CERT_FILE or SSL_CERT_DIR name.
asio::ssl::context VerifyingContext() {
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_default_verify_paths();
    context.set_verify_mode(asio::ssl::verify_peer);
    return context;
}

/// Makes the handshake fail unless the certificate is for `host`.
bool ExpectHost(SSL* ssl, const std::string& host) {
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()))
        return true;
    return SSL_set1_host(ssl, host.c_str()) && SSL_set_tlsext_host_name(ssl, host.c_str());
}

/// Kept alive by its pending operations. Only `Open`, `Send` and `Close` are called from other threads.
template <class Socket>
class Connection final : public WebSocketConnection, public std::enable_shared_from_this<Connection<Socket>> {
public:
    Connection(asio::io_context& io, WebSocketAddress address, std::chrono::milliseconds pingInterval,
               WebSocketThread::Listener listener)
        : _io(io), _address(std::move(address)), _pingInterval(pingInterval), _listener(std::move(listener)),
          _resolver(io), _deadline(io), _pingTimer(io) {}

    void Open() {
        Post([this] { Resolve(); });
    }

    bool Send(std::string bytes) override {
        const size_t size = bytes.size();
        size_t queued = _queued;
        do {
            if (queued > 0 && queued + size > WebSocketConnection::MAX_QUEUED_BYTES)
                return false;
        } while (!_queued.compare_exchange_weak(queued, queued + size));
        Post([this, bytes = std::move(bytes)]() mutable {
            _outbox.push_back(std::move(bytes));
            if (_outbox.size() == 1)
                WriteNext();
        });
        return true;
    }

    void Close(uint16_t code) override {
        Post([this, code] {
            _closeCode = code;
            if (!_isOpen)
                return Finish();
            FinishAfter(CLOSE_TIME_LIMIT);
            if (_outbox.empty())
                WriteNext();
        });
    }

    void Take(size_t cost) override {
        const size_t before = _held.fetch_sub(cost);
        if (before >= WebSocketConnection::MAX_HELD_BYTES &&
            before - cost < WebSocketConnection::MAX_HELD_BYTES)
            Post([this] { Resume(); });
    }

    size_t PeakHeld() const override { return _peakHeld; }

private:
    static constexpr bool IS_SECURE = std::same_as<Socket, TlsSocket>;

    using Step = void (Connection::*)();

    /// Nothing runs once the connection has finished, and what throws finishes it.
    void Run(auto&& action) {
        try {
            if (!_isFinished)
                action();
        } catch (const std::exception& error) {
            Finish(error.what());
        }
    }

    void Post(auto action) {
        asio::post(_io, [self = this->shared_from_this(), action = std::move(action)]() mutable {
            self->Run(action);
        });
    }

    /// The handler of an operation, which goes on with `step` if it succeeded.
    auto Then(Step step) {
        return [self = this->shared_from_this(), step](ErrorCode error, auto&&...) {
            self->Run([&] { error ? self->OnFailure(error) : std::invoke(step, *self); });
        };
    }

    void Resolve() {
        if constexpr (IS_SECURE) {
            asio::ssl::context context = VerifyingContext();
            _stream.emplace(_io, context);
        } else {
            _stream.emplace(_io);
        }
        FinishAfter(OPEN_TIME_LIMIT);
        const auto connect = [self = this->shared_from_this()](ErrorCode error,
                                                               Tcp::resolver::results_type found) {
            self->Run([&] { error ? self->OnFailure(error) : self->Connect(found); });
        };
        _resolver.async_resolve(_address.host, _address.port, Tcp::resolver::numeric_service, connect);
    }

    void Connect(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(TcpSocket(), endpoints, Then(&Connection::Secure));
    }

    void Secure() {
        TcpSocket().set_option(Tcp::no_delay(true));
        if constexpr (IS_SECURE) {
            if (!ExpectHost(_stream->next_layer().native_handle(), _address.host))
                return Finish("the host name cannot be verified");
            _stream->next_layer().async_handshake(TlsSocket::client, Then(&Connection::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        _stream->binary(true);
        _stream->auto_fragment(false);
        _stream->read_message_max(MAX_MESSAGE_SIZE);
        _stream->set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
            request.set(boost::beast::http::field::user_agent, "nox");
        }));
        _stream->control_callback([this](websocket::frame_type type, boost::beast::string_view) {
            if (type == websocket::frame_type::pong)
                _unansweredPings = 0;
            if (type == websocket::frame_type::close) {
                _hasServerClosed = true;
                FinishAfter(CLOSE_TIME_LIMIT);
            }
        });
        _stream->async_handshake(_address.authority, _address.target, Then(&Connection::OnOpened));
    }

    void OnOpened() {
        _isOpen = true;
        _deadline.cancel();
        _listener({Kind::Opened});
        Read();
        if (_pingInterval > 0ms)
            AwaitPing();
    }

    void Read() { _stream->async_read(_message, Then(&Connection::OnRead)); }

    /// Held reports are counted before they go, since they may be taken at once.
    void OnRead() {
        WebSocketReport report{
            _stream->got_text() ? Kind::Text : Kind::Binary,
            std::string(static_cast<const char*>(_message.data().data()), _message.size())};
        _message = {};
        _unansweredPings = 0;
        const size_t held = _held += report.Cost();
        _peakHeld = std::max(_peakHeld.load(), held);
        _listener(std::move(report));
        if (held < WebSocketConnection::MAX_HELD_BYTES)
            Read();
        else
            _isPaused = true;
    }

    void Resume() {
        if (std::exchange(_isPaused, false))
            Read();
    }

    void WriteNext() {
        if (!_outbox.empty()) {
            _stream->async_write(asio::buffer(_outbox.front()), Then(&Connection::OnWritten));
        } else if (_closeCode && !_hasServerClosed && !std::exchange(_hasSentClose, true)) {
            _stream->async_close(websocket::close_reason(*_closeCode),
                                 [self = this->shared_from_this()](ErrorCode error) {
                                     self->_hasServerClosed |= !error;
                                     self->Run([&] { self->Finish(); });
                                 });
        }
    }

    void OnWritten() {
        _queued -= _outbox.front().size();
        _outbox.pop_front();
        WriteNext();
    }

    void AwaitPing() {
        _pingTimer.expires_after(_pingInterval);
        _pingTimer.async_wait(Then(&Connection::Ping));
    }

    /// A server that sends nothing at all, not even the rest of a message, is not answering. One that is not
    /// being read cannot answer, and a ping that waits behind a long message has not been asked yet. But a
    /// server that takes none of what waits to be written, a ping included, for as long is lost as well.
    void Ping() {
        if (_closeCode || _hasServerClosed)
            return;
        if (_isPaused || _message.size() != _sizeAtPing)
            _unansweredPings = 0;
        _sizeAtPing = _message.size();
        // A server that is taking what waits before a ping is reading, and its answer waits behind that.
        const auto [taken, unsent] = TcpSocket().Sent();
        const bool hasBacklog = !_outbox.empty() || unsent > 0;
        const bool isTaking = taken != std::exchange(_takenAtPing, taken);
        _stalledPings = (hasBacklog || _isPinging) && !isTaking ? _stalledPings + 1 : 0;
        if (hasBacklog && isTaking)
            _unansweredPings = 0;
        if (_unansweredPings == MAX_UNANSWERED_PINGS)
            return Finish("The server has answered none of the last three pings");
        if (_stalledPings == MAX_UNANSWERED_PINGS)
            return Finish("The server has read nothing of what was sent for as long as three pings take");
        AwaitPing();
        if (!_isPaused && !std::exchange(_isPinging, true))
            _stream->async_ping({}, Then(&Connection::OnPinged));
    }

    void OnPinged() {
        _isPinging = false;
        ++_unansweredPings;
    }

    void FinishAfter(std::chrono::seconds limit) {
        _deadline.expires_after(limit);
        _deadline.async_wait([self = this->shared_from_this()](ErrorCode cancelled) {
            if (!cancelled)
                self->Run([&] { self->OnFailure(asio::error::timed_out); });
        });
    }

    void OnFailure(ErrorCode error) {
        // A close, from either side, aborts the other operations and then reports its own end.
        if (error == asio::error::operation_aborted)
            return FinishAfter(CLOSE_TIME_LIMIT);
        if (_closeCode || _hasServerClosed)
            return Finish();
        if constexpr (IS_SECURE) {
            if (const long verdict = SSL_get_verify_result(_stream->next_layer().native_handle()))
                return Finish(error.message() + ": " + X509_verify_cert_error_string(verdict));
        }
        Finish(Describe(error));
    }

    void Finish(std::optional<std::string> failure = {}) {
        _isFinished = true;
        _resolver.cancel();
        _deadline.cancel();
        _pingTimer.cancel();
        WebSocketReport closed{Kind::Closed, "", websocket::close_code::abnormal};
        if (_stream) {
            ErrorCode ignored;
            TcpSocket().close(ignored);
            if (const websocket::close_reason& given = _stream->reason())
                closed = {Kind::Closed, std::string(given.reason.begin(), given.reason.end()), given.code};
            else if (_hasServerClosed)
                closed.closeCode = websocket::close_code::no_status;
        }
        if (failure)
            _listener({Kind::Failed, std::move(*failure)});
        _listener(std::move(closed));
    }

    ClientSocket& TcpSocket() { return boost::beast::get_lowest_layer(*_stream); }

    asio::io_context& _io;
    const WebSocketAddress _address;
    const std::chrono::milliseconds _pingInterval;
    const WebSocketThread::Listener _listener;

    Tcp::resolver _resolver;
    asio::steady_timer _deadline;
    asio::steady_timer _pingTimer;
    /// Made on the connection's thread, because loading the certificates would hold up a frame.
    std::optional<websocket::stream<Socket, false>> _stream;
    boost::beast::flat_buffer _message;
    /// The first is being written.
    std::deque<std::string> _outbox;
    /// The bytes of the outbox, and of the messages on their way to it.
    std::atomic<size_t> _queued = 0;

    /// What the reports that have not been taken cost; past the limit, no read waits.
    std::atomic<size_t> _held = 0;
    std::atomic<size_t> _peakHeld = 0;
    bool _isPaused = false;
    bool _isPinging = false;
    int _unansweredPings = 0;
    size_t _sizeAtPing = 0;
    /// Those in a row at which something waited to be sent, and the server had taken nothing more of it.
    int _stalledPings = 0;
    size_t _takenAtPing = 0;

    /// Set once this side wants to close.
    std::optional<uint16_t> _closeCode;
    bool _isOpen = false;
    bool _hasSentClose = false;
    bool _hasServerClosed = false;
    bool _isFinished = false;
};

} // namespace

struct WebSocketThread::Loop {
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    std::future<void> thread = std::async(std::launch::async, [this] {
        while (!io.stopped())
            Guarded([this] { io.run(); });
    });
};

WebSocketThread::WebSocketThread() : _loop(std::make_unique<Loop>()) {}

WebSocketThread::~WebSocketThread() {
    _loop->keepRunning.reset();
    _loop->thread.wait_for(SHUTDOWN_TIME_LIMIT);
    _loop->io.stop();
    _loop->thread.wait();
}

std::weak_ptr<WebSocketConnection> WebSocketThread::Connect(WebSocketAddress address,
                                                            std::chrono::milliseconds pingInterval,
                                                            Listener listener) {
    const auto open = [&]<class Socket>() -> std::weak_ptr<WebSocketConnection> {
        const auto connection = std::make_shared<Connection<Socket>>(_loop->io, std::move(address),
                                                                     pingInterval, std::move(listener));
        connection->Open();
        return connection;
    };
    return address.isSecure ? open.operator()<TlsSocket>() : open.operator()<ClientSocket>();
}

} // namespace nox
