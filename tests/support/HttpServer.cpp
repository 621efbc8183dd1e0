/*
 * Serves HTTP to tests over real sockets, with replies that can stall, trickle, break off or never
 * end. One thread accepts connections and starts another for each, which reads a request, records
 * it, picks a reply and sends it until either side ends the connection. The test's thread sets
 * replies and takes requests meanwhile, so the mutex guards the replies, the requests, the open
 * descriptors and the resume flag. It is not held while bytes are sent or received.
 */
#include "support/HttpServer.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace nox::test {
namespace {

// One send may take only part of the bytes, so the rest is sent again. MSG_NOSIGNAL turns a
// connection closed by the client into a false result, where a signal would end the process.
bool SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

bool ReceiveMore(int connection, std::string& bytes) {
    std::array<char, 16384> block;
    const ssize_t count = recv(connection, block.data(), block.size(), 0);
    if (count > 0)
        bytes.append(block.data(), static_cast<size_t>(count));
    return count > 0;
}

std::string Unescape(std::string path) {
    // The search goes on behind the decoded character, so %2541 becomes %41 and not A. Two
    // hexadecimal digits must follow each percent sign.
    for (size_t at = path.find('%'); at != path.npos; at = path.find('%', at + 1))
        path.replace(at, 3, 1, static_cast<char>(std::stoi(path.substr(at + 1, 2), nullptr, 16)));
    return path;
}

/// None when the connection ends first.
std::optional<ReceivedRequest> Receive(int connection) {
    constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
    constexpr std::string_view LENGTH = "Content-Length: ";
    std::string bytes;
    // The end of the head may be split between two blocks, so all the bytes so far are searched.
    while (bytes.find(END_OF_HEAD) == bytes.npos) {
        if (!ReceiveMore(connection, bytes))
            return std::nullopt;
    }
    const std::string head = bytes.substr(0, bytes.find(END_OF_HEAD) + END_OF_HEAD.size());
    const size_t lengthAt = head.find(LENGTH);
    // The header name must match in case, and a request without it has no body.
    const size_t length = lengthAt == head.npos ? 0 : std::stoul(head.substr(lengthAt + LENGTH.size()));
    while (bytes.size() < head.size() + length) {
        if (!ReceiveMore(connection, bytes))
            return std::nullopt;
    }
    const std::vector<std::string> words = Split(head, ' ');
    // Nothing is kept for the next call, so a client must await its reply before it sends another
    // request.
    return ReceivedRequest{words.at(0), Unescape(words.at(1)), head, bytes.substr(head.size())};
}

} // namespace

HttpServer::HttpServer(std::string folder)
    : _folder(std::move(folder)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one, and getsockname writes it back
    // into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw Error("cannot listen on loopback");
    _port = ntohs(address.sin_port);
    // The thread starts last, when the listener and the members it uses are ready.
    _acceptor = std::thread([this] { Accept(); });
}

HttpServer::~HttpServer() {
    // The shutdown wakes the blocked accept. Joining before the close keeps the descriptor from
    // being reused under that thread, and afterwards no conversation can be added.
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    close(_listener);
    // Conversations waiting for a resume are freed here, and those blocked on their sockets by the
    // shutdowns below.
    Resume();
    {
        const std::lock_guard lock(_mutex);
        for (const int connection : _open)
            shutdown(connection, SHUT_RDWR);
    }
    // The lock is released before joining, as each conversation needs it to finish.
    for (std::thread& thread : _conversations)
        thread.join();
}

std::string HttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void HttpServer::SetReply(const std::string& path, HttpReply reply) {
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

void HttpServer::ClearReplies() {
    const std::lock_guard lock(_mutex);
    _replies.clear();
}

void HttpServer::Resume() {
    const std::lock_guard lock(_mutex);
    _isResumed = true;
    _resumed.notify_all();
}

std::vector<ReceivedRequest> HttpServer::TakeRequests() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_requests, {});
}

std::vector<std::string> HttpServer::TakePaths() {
    std::vector<std::string> paths;
    // This takes the requests themselves, so TakeRequests will not return them again.
    for (const ReceivedRequest& request : TakeRequests())
        paths.push_back(request.path);
    return paths;
}

size_t HttpServer::ConnectionCount() {
    const std::lock_guard lock(_mutex);
    // Ended conversations stay in the list until destruction, so this counts the connections
    // accepted since the start.
    return _conversations.size();
}

void HttpServer::Accept() {
    while (true) {
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return;
        const int isOn = 1;
        // Without this, the system could gather trickled bytes into larger packets.
        setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof isOn);
        const std::lock_guard lock(_mutex);
        _open.insert(connection);
        _conversations.emplace_back([this, connection] { Converse(connection); });
    }
}

void HttpServer::Converse(int connection) {
    while (const auto request = Receive(connection)) {
        if (!Send(connection, ReplyTo(*request)))
            break;
    }
    // As a server does, so that a client that keeps many connections is seen to hold only its own ends.
    const std::lock_guard lock(_mutex);
    // Closing and erasing share one lock. Otherwise a new connection could get the same descriptor
    // number and be erased in place of this one, or the destructor could shut down the wrong one.
    shutdown(connection, SHUT_RDWR);
    close(connection);
    _open.erase(connection);
}

HttpReply HttpServer::ReplyTo(const ReceivedRequest& request) {
    const std::lock_guard lock(_mutex);
    // The request is recorded before the reply is sent, so a test that has its reply can already
    // take the request. The reply is returned as a copy, which later changes to the map do not
    // touch.
    _requests.push_back(request);
    if (_replies.contains(request.path))
        return _replies.at(request.path);
    if (!_folder.empty() && IsFile(_folder + request.path))
        return {ReadWholeFile(_folder + request.path)};
    return {"not found", 404};
}

// Returns whether the connection can serve another request.
bool HttpServer::Send(int connection, const HttpReply& reply) {
    if (reply.isSilent)
        AwaitResume();
    if (reply.isEndless) {
        SendEndlessly(connection, reply);
        return false;
    }
    const std::string_view body = reply.body;
    const size_t whole = reply.byteInterval > std::chrono::milliseconds(0) ? 0 : body.npos;
    // A cut comes before a stall, and a stall before the whole. For the body abcdef, a stall after
    // 2 sends ab, waits and then sends cdef; a cut after 2 sends ab and ends. The stated length is
    // 6 in both, so the client can tell that a cut reply is short. With a byte interval alone, the
    // first part is empty and the whole body trickles.
    const std::string_view first = body.substr(0, reply.cutAfter.value_or(reply.stallAfter.value_or(whole)));
    const std::string head =
        fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\n{}\r\n", reply.status, body.size(), reply.headers);
    if (!SendTrickling(connection, head, reply.headByteInterval) || !SendAll(connection, first) ||
        reply.cutAfter)
        return false;
    if (reply.stallAfter)
        AwaitResume();
    return SendTrickling(connection, body.substr(first.size()), reply.byteInterval);
}

bool HttpServer::SendTrickling(int connection, std::string_view bytes, std::chrono::milliseconds interval) {
    if (interval == std::chrono::milliseconds(0))
        return SendAll(connection, bytes);
    for (const char byte : bytes) {
        std::this_thread::sleep_for(interval);
        if (!SendAll(connection, {&byte, 1}))
            return false;
    }
    return true;
}

void HttpServer::SendEndlessly(int connection, const HttpReply& reply) {
    std::string block;
    // Repeating the body up to at least 64 KiB saves calls: a body of 10 bytes gives a block of
    // 65,540. An empty body would never fill it.
    while (block.size() < 65536)
        block += reply.body;
    if (SendAll(connection,
                fmt::format("HTTP/1.1 {} \r\nConnection: close\r\n{}\r\n", reply.status, reply.headers)))
        while (SendAll(connection, block)) {
        }
}

void HttpServer::AwaitResume() {
    std::unique_lock lock(_mutex);
    // The wait gives up the mutex, so other connections go on, and it returns at once if Resume
    // has already been called.
    _resumed.wait(lock, [this] { return _isResumed; });
}

} // namespace nox::test
