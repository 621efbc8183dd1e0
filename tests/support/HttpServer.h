#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace nox::test {

struct HttpReply {
    std::string body;
    int status = 200;
    /// More header lines, each ended by "\r\n".
    std::string headers;
    /// Sends this many bytes of the body, and the rest only after `Resume`.
    std::optional<size_t> stallAfter;
    /// Sends this many bytes of the body, and closes the connection.
    std::optional<size_t> cutAfter;
    /// Sends nothing at all, not even the head, until `Resume`.
    bool isSilent = false;
    /// Sends the body a byte at a time, this far apart.
    std::chrono::milliseconds byteInterval{0};
    /// Sends the head a byte at a time, this far apart.
    std::chrono::milliseconds headByteInterval{0};
    /// Sends no length, and then the body, which is not empty, over and over until the connection ends.
    bool isEndless = false;
};

struct ReceivedRequest {
    std::string method;
    /// Unescaped.
    std::string path;
    /// The request line and the headers, as they were sent.
    std::string head;
    std::string body;
};

/// A real HTTP/1.1 server on a free loopback port, with a thread for each connection. It serves the replies
/// that were set, then the files of its folder, and answers anything else with 404 "not found".
class HttpServer {
public:
    explicit HttpServer(std::string folder = "");
    ~HttpServer();

    /// `path` is empty or begins with "/".
    std::string Url(const std::string& path = "") const;

    void SetReply(const std::string& path, HttpReply reply);
    void ClearReplies();
    /// Lets the stalled replies go on, and later ones pass.
    void Resume();

    /// The requests since they were last taken.
    std::vector<ReceivedRequest> TakeRequests();
    std::vector<std::string> TakePaths();
    size_t ConnectionCount();

private:
    void Accept();
    void Converse(int connection);
    HttpReply ReplyTo(const ReceivedRequest& request);
    bool Send(int connection, const HttpReply& reply);
    static void SendEndlessly(int connection, const HttpReply& reply);
    static bool SendTrickling(int connection, std::string_view bytes, std::chrono::milliseconds interval);
    void AwaitResume();

    const std::string _folder;
    int _listener = -1;
    int _port = 0;

    std::mutex _mutex;
    std::condition_variable _resumed;
    bool _isResumed = false;
    std::map<std::string, HttpReply> _replies;
    std::vector<ReceivedRequest> _requests;
    /// The descriptors of the connections that have not ended.
    std::set<int> _open;
    std::vector<std::thread> _conversations;
    std::thread _acceptor;
};

} // namespace nox::test
