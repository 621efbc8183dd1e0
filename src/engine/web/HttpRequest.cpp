/*
 * Sends one HTTP request and tells how it stands, both to engine code and through the class
 * description for reflection. `Send` makes a transfer to share with the network thread and keeps
 * the future of its answer. The getters look into that future only after `IsDone`, so before the
 * end they give empty or false values instead of blocking as `Wait` does. `Perform` wraps sending
 * and waiting in a coroutine.
 */
#include "engine/web/HttpRequest.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Background.h"
#include "engine/scene/RoutineScheduler.h"

#include <curl/curl.h>

#include <filesystem>

namespace nox {

bool IsWebAddress(std::string_view text) {
    return HasScheme(text, "http://") || HasScheme(text, "https://");
}

// Splits at the slashes first so that they stay separators: "a b/c#d" becomes "a%20b/c%23d".
std::string EscapeUrlPath(std::string_view path) {
    std::vector<std::string> parts = Split(path, '/');
    for (std::string& part : parts) {
        // For an empty part the length is 0, which makes libcurl measure the text itself and still
        // give an empty string.
        const std::unique_ptr<char, void (*)(void*)> escaped(
            curl_easy_escape(nullptr, part.c_str(), static_cast<int>(part.size())), curl_free);
        if (!escaped)
            throw std::bad_alloc();
        part = escaped.get();
    }
    return Join(parts, "/");
}

NOX_DESCRIBE(HttpRequest, "Engine.HttpRequest") {
    c.About("One HTTP GET request; whatever goes wrong shows in it, and is not logged. It fails once the "
            "response is longer than 64 MiB.");
    c.Constructor(
         "HttpRequest(url, timeout)",
         [](std::string url, int timeout) {
             // Fills the first two fields of `HttpQuery` by position, so their order there
             // matters. The others keep their defaults, which makes this a GET with its body in
             // memory.
             return HttpRequest::Make({std::move(url), timeout});
         },
         0)
        .About("A request of the address, given up after timeout seconds, or never for 0.");
    c.Method("Send()", &HttpRequest::Send)
        .About("Sends it and returns at once; sending it twice is an error.");
    c.ReadOnly("url", [](const HttpRequest& self) { return self.query.url; }).About("The address.");
    c.ReadOnly("isDone", &HttpRequest::IsDone).About("Whether it has ended, well or not.");
    c.ReadOnly("progress", &HttpRequest::Progress)
        .About("The share of the body that has arrived, from 0 to 1; 0 until the end when the server does "
               "not say how long it is.");
    c.ReadOnly("isSuccess", &HttpRequest::IsSuccess)
        .About("Whether it has ended with a status from 200 to 299.");
    c.ReadOnly("error", &HttpRequest::ErrorText)
        .About("Why it failed; empty while it runs and after a success.");
    c.ReadOnly("bytes", [](const HttpRequest& self) {
         return self.ReadBody();
     }).About("The body as it came; after a download to a file, what that file holds. An error past 64 MiB.");
    c.ReadOnly("text",
               [](const HttpRequest& self) { return std::string(WithoutByteOrderMark(self.ReadBody())); })
        .About("The body, less a byte-order mark; after a download to a file, what that file holds. An error "
               "past 64 MiB.");
}

std::shared_ptr<HttpRequest> HttpRequest::Make(HttpQuery query) {
    auto request = std::make_shared<HttpRequest>();
    request->query = std::move(query);
    return request;
}

namespace {

/// Goes on in the mailbox's share of the frame after the request is done.
struct Done {
    // Suspends even when the request is already done, so the routine goes on from the mailbox in
    // that case too.
    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        SuspendUntilWoken(routine, [this](std::function<void()> wake) { request.OnDone(std::move(wake)); });
    }

    const HttpRequest& request;
};

} // namespace

// Takes the request by value, so that the coroutine keeps it alive while suspended; its destructor
// would abandon the transfer.
Routine HttpRequest::Perform(std::shared_ptr<HttpRequest> request, Callback<void(float)> onProgress) {
    request->Send();
    // Progress is told each frame, so only then are frames counted.
    if (!onProgress) {
        co_await Done{*request};
        co_return;
    }
    while (true) {
        // Comes before the check, so that even a request that failed within `Send` ends in a later
        // frame.
        co_await NextFrame();
        if (request->IsDone())
            break;
        if (const float progress = request->Progress(); progress > 0)
            onProgress(progress);
    }
}

// Only sets a flag, since the transfer is shared and may outlive this request.
HttpRequest::~HttpRequest() {
    if (_transfer)
        _transfer->isAbandoned = true;
}

void HttpRequest::Send() {
    if (_transfer)
        throw Error("the request has been sent already");
    // Set before the address is checked, so a refused address also counts as sent and ends at once
    // with an error.
    _transfer = std::make_shared<HttpTransfer>();
    // A copy: changing `query` after this does not reach the transfer.
    _transfer->query = query;
    _response = _transfer->response.get_future();
    // libcurl would guess a missing scheme, and stop reading at a zero byte.
    if (IsWebAddress(query.url) && query.url.find('\0') == std::string::npos)
        HttpClient::Instance().Start(_transfer);
    else
        _transfer->Finish({"that is no http or https address"});
}

void HttpRequest::Wait() const {
    if (!_transfer)
        throw Error("the request has not been sent");
    _response.wait();
}

void HttpRequest::OnDone(std::function<void()> task) const {
    if (!_transfer)
        throw Error("the request has not been sent");
    _transfer->OnFinished(std::move(task));
}

bool HttpRequest::IsDone() const {
    return _transfer && IsReady(_response);
}

float HttpRequest::Progress() const {
    if (!_transfer)
        return 0;
    // A success counts as 1 even if the length was never known, while a failure keeps the share it
    // had reached.
    return IsSuccess() ? 1 : _transfer->progress.load();
}

// The view points into the answer that the shared future stores, so it must not outlive the
// request.
std::string_view HttpRequest::ErrorText() const {
    return IsDone() ? _response.get().error : std::string_view();
}

std::string_view HttpRequest::Bytes() const {
    return IsDone() ? _response.get().body : std::string_view();
}

void HttpRequest::KeepFile() const {
    // `IsSuccess` must come first: it is false until the answer is there, so `get` neither blocks
    // nor meets a future that was never set.
    if (!IsSuccess() || !_response.get().file)
        throw Error("the request brought no file");
    _response.get().file->Commit();
}

// A failure takes the first way out even when a file was asked for, because its body stays in
// memory.
std::string HttpRequest::ReadBody() const {
    if (!IsSuccess() || !_response.get().file)
        return std::string(Bytes());
    const std::string& path = _response.get().file->Path();
    // Checked before reading, so that an oversized file is never loaded; exactly 67108864 bytes
    // still pass.
    if (const auto size = std::filesystem::file_size(FilePath(path)); size > HttpQuery::TEXT_LIMIT)
        throw Error("{} holds {} bytes, more than a text may", path, size);
    return ReadWholeFile(path);
}

std::string_view HttpRequest::Text() const {
    return WithoutByteOrderMark(Bytes());
}

} // namespace nox
