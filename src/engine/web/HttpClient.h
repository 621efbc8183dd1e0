#pragma once

#include "engine/base/Files.h"
#include "engine/scene/Mailbox.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace nox {

/// A part of a multipart form: a text field, or with a file name, a file.
struct FormSection {
    std::string name;
    std::string content;
    std::optional<std::string> fileName;
};

/// Whether the URL begins with the scheme, such as "https://", in either case.
bool HasScheme(std::string_view url, std::string_view scheme);

/// What to ask of a server: a POST when there is a body or a form, and otherwise a GET.
struct HttpQuery {
    /// The most that a body taken as a text may hold.
    static constexpr size_t TEXT_LIMIT = 64 << 20;

    std::string url;
    /// For the whole request, in seconds of real time; 0 or less means none.
    int timeout = 0;
    /// Sent as it is, without a content type.
    std::optional<std::string> body;
    std::vector<FormSection> form;
    /// Fails the request as a cut connection would, once no byte has arrived for this long in real time;
    /// 0 means never.
    std::chrono::milliseconds stallLimit{0};
    /// When not empty, the body of a success goes to this file as it arrives, and not into memory. That of a
    /// failure stays in memory, and stops at `TEXT_LIMIT` whatever `bodyLimit` says.
    std::string file;
    /// Fails the request as a cut connection would once the body passes this many bytes.
    size_t bodyLimit = TEXT_LIMIT;
};

struct HttpResponse {
    /// Empty for a success. A status outside 200 to 299 is a failure, and still has its body.
    std::string error;
    /// Empty for a success that went to a file.
    std::string body;
    /// For a success that went to a file: all of the body, still without its name.
    std::shared_ptr<FileWriter> file;
};

/// What a request shares with the network thread. Made on the main thread.
struct HttpTransfer {
    /// Sets `response`, and then runs the tasks of `OnFinished` through the main thread's `Mailbox`. Once, on
    /// any thread.
    void Finish(HttpResponse answer);
    /// Runs `task` on the main thread once `response` has been set: in the mailbox's share of a later frame.
    /// Main thread only.
    void OnFinished(std::function<void()> task);

    HttpQuery query;
    std::promise<HttpResponse> response;
    std::atomic<float> progress = 0;
    std::atomic<bool> isAbandoned = false;

private:
    TasksWhenDone _onFinished;
};

/// Runs all transfers on one network thread, over connections that it keeps open. It speaks only http and
/// https, also when redirected, verifies certificates, and follows a request that began on https only to
/// https. A few dozen transfers run at once, and the others wait in order: a transfer's time, its time-out
/// and its stall, begins when it runs. Main thread only; use it through `HttpRequest`.
class HttpClient {
public:
    static HttpClient& Instance();

    HttpClient();
    /// Fails the transfers that still run.
    ~HttpClient();

    void Start(std::shared_ptr<HttpTransfer> transfer);

private:
    class Connections;

    void Work(const std::stop_token& stop);

    std::unique_ptr<Connections> _connections;
    std::mutex _mutex;
    std::vector<std::shared_ptr<HttpTransfer>> _waiting;
    std::jthread _thread;
};

} // namespace nox
