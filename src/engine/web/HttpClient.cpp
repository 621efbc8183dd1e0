#include "engine/web/HttpClient.h"

#include "engine/base/Error.h"
#include "engine/base/Services.h"
#include "engine/base/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <map>
#include <utility>

namespace nox {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* PROTOCOLS = "http,https";
constexpr const char* SECURE_PROTOCOLS = "https";
constexpr const char* CANCELLED = "the request was cancelled";
constexpr const char* NO_MEMORY = "there was no memory for the response";
constexpr long MAX_REDIRECTS = 20;
constexpr long RECEIVE_BUFFER_SIZE = 256 << 10;
// The length that a server announces is believed only this far.
constexpr curl_off_t MAX_RESERVED_SIZE = HttpQuery::TEXT_LIMIT;
// How long an abandoned transfer on a silent connection can linger.
constexpr milliseconds BUSY_POLL{1000};
// Transfers at once: each may hold a connection, and those of a flood of requests would take every descriptor
// of the process. The rest wait in order, and their time begins when they do.
constexpr size_t MAX_RUNNING = 32;
/// Each waiting transfer holds its query, a form's files among it, so a script that asks without end must
/// meet a bound.
constexpr size_t MAX_QUEUED = 10000;
// A burst of requests reuses the connections of those before it, but they are not kept for long once idle.
constexpr milliseconds IDLE_CLOSE{5000};

bool IsSecure(std::string_view url) {
    return HasScheme(url, "https://");
}

std::string SizeText(size_t bytes) {
    if (bytes % (size_t{1} << 30) == 0)
        return fmt::format("{} GiB", bytes >> 30);
    if (bytes % (1 << 20) == 0)
        return fmt::format("{} MiB", bytes >> 20);
    return fmt::format("{} bytes", bytes);
}

/// A transfer as libcurl runs it. Its end answers the request.
class Exchange {
public:
    explicit Exchange(std::shared_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {
        const HttpQuery& query = _transfer->query;
        Set(CURLOPT_URL, ReplaceAll(query.url, " ", "%20").c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // Else whoever can send the redirect could change what a secure request receives.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(query.url) ? SECURE_PROTOCOLS : PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_TIMEOUT, static_cast<long>(std::clamp(query.timeout, 0, INT_MAX / 1000)));
        if (const char* authorities = std::getenv("SSL_CERT_FILE"))
            Set(CURLOPT_CAINFO, authorities);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_SIZE);
        Set(CURLOPT_ERRORBUFFER, _detail.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &ReceiveHeadLine);
        Set(CURLOPT_HEADERDATA, this);
        if (query.body)
            SetBody(*query.body);
        else if (!query.form.empty())
            SetForm(query.form);
    }

    ~Exchange() {
        // What a failed transfer wrote goes before its answer, which may look in the folder.
        _file.reset();
        _transfer->Finish(std::move(_response));
    }

    CURL* Handle() const { return _handle.get(); }
    bool IsAbandoned() const { return _transfer->isAbandoned; }

    /// How long until the transfer stalls, counted from the last byte that had arrived by `now`, head or
    /// body. Only a transfer with a stall limit ever does. A head, which comes a line at a time, must end
    /// within the limit of its beginning, however its bytes trickle in.
    milliseconds TimeToStall(Clock::time_point now) {
        const milliseconds limit = _transfer->query.stallLimit;
        if (limit <= milliseconds(0))
            return milliseconds::max();
        if (!_hasHeadEnded)
            return std::chrono::ceil<milliseconds>(_headBegan + limit - now);
        curl_off_t body = 0;
        long head = 0;
        curl_easy_getinfo(Handle(), CURLINFO_SIZE_DOWNLOAD_T, &body);
        curl_easy_getinfo(Handle(), CURLINFO_HEADER_SIZE, &head);
        if (const curl_off_t received = body + head; received != _received) {
            _received = received;
            _lastArrival = now;
        }
        return std::chrono::ceil<milliseconds>(_lastArrival + limit - now);
    }

    /// Ends the transfer as a cut connection would.
    void Stall() {
        const double seconds = std::chrono::duration<double>(_transfer->query.stallLimit).count();
        long head = 0;
        curl_easy_getinfo(Handle(), CURLINFO_HEADER_SIZE, &head);
        _response.error = _hasHeadEnded || head == 0
                              ? fmt::format("nothing arrived for {:g} s", seconds)
                              : fmt::format("the head of the response did not end within {:g} s", seconds);
    }

    void Finish(CURLcode result) {
        // An empty body gives no bytes, but its file is due all the same.
        if (result == CURLE_OK && IsSuccessStatus() && !_transfer->query.file.empty() && !_limit)
            Take({});
        _response.error = ErrorText(result);
        if (_response.error.empty())
            _response.file = std::move(_file);
    }

private:
    static size_t Receive(const char* bytes, size_t, size_t count, void* exchange) {
        return static_cast<Exchange*>(exchange)->Take({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    /// A blank line ends a head, and another line begins the next, as after a redirect.
    static size_t ReceiveHeadLine(const char* bytes, size_t, size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        const std::string_view line(bytes, count);
        if (line == "\r\n" || line == "\n") {
            self._hasHeadEnded = true;
        } else if (self._hasHeadEnded) {
            self._hasHeadEnded = false;
            self._headBegan = Clock::now();
        }
        return count;
    }

    /// Answers whether the bytes were taken. Nothing may be thrown through libcurl, which is C; a failure
    /// ends the transfer.
    bool Take(std::string_view bytes) {
        try {
            Append(bytes);
            return true;
        } catch (const std::exception&) {
            _failure = std::current_exception();
            return false;
        }
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    bool IsSuccessStatus() const { return Status() / 100 == 2; }

    /// Where the body goes and how long it may be are known once its first bytes arrive.
    void Begin() {
        const HttpQuery& query = _transfer->query;
        const bool isToFile = !query.file.empty() && IsSuccessStatus();
        _limit = isToFile || query.file.empty() ? query.bodyLimit
                                                : std::min(query.bodyLimit, HttpQuery::TEXT_LIMIT);
        curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &_length);
        if (_length > 0 && static_cast<curl_off_t>(std::min<size_t>(*_limit, INT64_MAX)) < _length)
            RefuseLonger();
        if (isToFile)
            _file = std::make_shared<FileWriter>(query.file);
        else if (_length > 0)
            _response.body.reserve(static_cast<size_t>(std::min(_length, MAX_RESERVED_SIZE)));
    }

    void Append(std::string_view bytes) {
        if (!_limit)
            Begin();
        if (bytes.size() > *_limit - _size)
            RefuseLonger();
        _size += bytes.size();
        if (_file)
            _file->Write(bytes);
        else
            _response.body += bytes;
        if (_length > 0)
            _transfer->progress = std::min(static_cast<float>(_size) / static_cast<float>(_length), 1.0f);
    }

    /// As a cut connection would, but without the start of the body, which the limit is there to keep away.
    [[noreturn]] void RefuseLonger() {
        std::string().swap(_response.body);
        throw Error("the response is longer than {}, the most that it may be", SizeText(*_limit));
    }

    std::string ErrorText(CURLcode result) const {
        if (_failure) {
            try {
                std::rethrow_exception(_failure);
            } catch (const std::bad_alloc&) {
                return NO_MEMORY;
            } catch (const std::exception& error) {
                return error.what();
            }
        }
        const char* url = nullptr;
        curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &url);
        if (result == CURLE_UNSUPPORTED_PROTOCOL && IsSecure(_transfer->query.url) && url &&
            HasScheme(url, "http://"))
            return fmt::format("a request that began on https does not follow a redirect to {}", url);
        if (result != CURLE_OK)
            return _detail.front() ? _detail.data() : curl_easy_strerror(result);
        return IsSuccessStatus() ? "" : fmt::format("HTTP status {}", Status());
    }

    void Set(CURLoption option, auto value) const { curl_easy_setopt(Handle(), option, value); }

    void SetBody(const std::string& body) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_POSTFIELDS, body.data());
        // Or libcurl would declare the body a form.
        _headers.reset(curl_slist_append(nullptr, "Content-Type:"));
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void SetForm(const std::vector<FormSection>& form) {
        _form.reset(curl_mime_init(Handle()));
        for (const FormSection& section : form) {
            curl_mimepart* part = curl_mime_addpart(_form.get());
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.content.data(), section.content.size());
            if (section.fileName)
                curl_mime_filename(part, section.fileName->c_str());
        }
        Set(CURLOPT_MIMEPOST, _form.get());
    }

    std::shared_ptr<HttpTransfer> _transfer;
    HttpResponse _response{CANCELLED};
    /// What the body may hold, once it has begun.
    std::optional<size_t> _limit;
    curl_off_t _length = -1;
    size_t _size = 0;
    std::shared_ptr<FileWriter> _file;
    std::exception_ptr _failure;
    curl_off_t _received = 0;
    Clock::time_point _lastArrival = Clock::now();
    bool _hasHeadEnded = false;
    Clock::time_point _headBegan = _lastArrival;
    std::array<char, CURL_ERROR_SIZE> _detail{};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> _form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

/// libcurl's multi handle. Between its making and its end it is the network thread's, except for `Wake`.
class HttpClient::Connections {
public:
    Connections() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw Error("the HTTP client cannot start");
        Renew();
    }

    ~Connections() {
        while (!_running.empty())
            Remove(_running.begin()->first);
        for (const auto& transfer : _queued)
            transfer->response.set_value({CANCELLED});
        _multi.reset();
        curl_global_cleanup();
    }

    void Add(std::shared_ptr<HttpTransfer> transfer) {
        _queued.push_back(std::move(transfer));
        StartQueued();
    }

    void Wake() {
        const std::lock_guard lock(_wakeMutex);
        curl_multi_wakeup(_multi.get());
    }

    /// The transfers started and not yet ended: counted up by `HttpClient::Start`, and down here.
    std::atomic<size_t> held = 0;

    /// Moves the transfers on, then sleeps until there is more to do.
    void Step() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            _running.at(message->easy_handle)->Finish(message->data.result);
            Remove(message->easy_handle);
        }
        const milliseconds sleep = std::min(DropIdle(), CloseIdle());
        StartQueued();
        curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(sleep.count()), nullptr);
    }

private:
    /// A new multi handle, which holds no connection.
    void Renew() {
        std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
        if (!multi)
            throw Error("the HTTP client cannot start");
        curl_multi_setopt(multi.get(), CURLMOPT_MAXCONNECTS, static_cast<long>(MAX_RUNNING));
        const std::lock_guard lock(_wakeMutex);
        _multi = std::move(multi);
    }

    /// Closes the connections once nothing has run for a while. Answers how long the thread may then sleep.
    milliseconds CloseIdle() {
        if (!_running.empty() || !_queued.empty() || !_idleSince)
            return milliseconds::max();
        const milliseconds left = std::chrono::ceil<milliseconds>(*_idleSince + IDLE_CLOSE - Clock::now());
        if (left > milliseconds(0))
            return left;
        _idleSince.reset();
        Renew();
        return milliseconds::max();
    }

    void StartQueued() {
        while (_running.size() < MAX_RUNNING && !_queued.empty()) {
            std::shared_ptr<HttpTransfer> transfer = std::move(_queued.front());
            _queued.pop_front();
            if (transfer->isAbandoned) {
                transfer->response.set_value({CANCELLED});
                --held;
                continue;
            }
            auto exchange = std::make_unique<Exchange>(std::move(transfer));
            if (CURL* handle = exchange->Handle(); curl_multi_add_handle(_multi.get(), handle) == CURLM_OK) {
                _running.emplace(handle, std::move(exchange));
            } else {
                exchange->Finish(CURLE_FAILED_INIT);
                --held;
            }
        }
    }

    /// Removes the abandoned transfers and ends the stalled ones. Answers how long the thread may then sleep.
    milliseconds DropIdle() {
        const Clock::time_point now = Clock::now();
        milliseconds sleep = _running.empty() ? milliseconds(INT_MAX) : BUSY_POLL;
        for (auto next = _running.begin(); next != _running.end();) {
            Exchange& exchange = *next++->second;
            if (exchange.IsAbandoned()) {
                Remove(exchange.Handle());
            } else if (const milliseconds left = exchange.TimeToStall(now); left > milliseconds(0)) {
                sleep = std::min(sleep, left);
            } else {
                exchange.Stall();
                Remove(exchange.Handle());
            }
        }
        return sleep;
    }

    void Remove(CURL* handle) {
        curl_multi_remove_handle(_multi.get(), handle);
        held -= _running.erase(handle);
        _idleSince = Clock::now();
    }

    /// Replaced only under the lock, which `Wake` takes from other threads.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{nullptr, curl_multi_cleanup};
    std::mutex _wakeMutex;
    std::map<CURL*, std::unique_ptr<Exchange>> _running;
    /// When the last transfer ended, while connections may be open.
    std::optional<Clock::time_point> _idleSince;
    /// Those that wait for room among the running, in the order in which they came.
    std::deque<std::shared_ptr<HttpTransfer>> _queued;
};

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() && curl_strnequal(url.data(), scheme.data(), scheme.size());
}

void HttpTransfer::Finish(HttpResponse answer) {
    response.set_value(std::move(answer));
    _onFinished.Done();
}

void HttpTransfer::OnFinished(std::function<void()> task) {
    _onFinished.Add(std::move(task));
}

HttpClient& HttpClient::Instance() {
    return Service<HttpClient>();
}

HttpClient::HttpClient()
    : _connections(std::make_unique<Connections>()),
      _thread([this](const std::stop_token& stop) { Work(stop); }) {}

HttpClient::~HttpClient() {
    _thread.request_stop();
    _connections->Wake();
    _thread.join();
    for (const auto& transfer : _waiting)
        transfer->Finish({CANCELLED});
}

void HttpClient::Start(std::shared_ptr<HttpTransfer> transfer) {
    const std::lock_guard lock(_mutex);
    if (_connections->held >= MAX_RUNNING + MAX_QUEUED) {
        return transfer->Finish({fmt::format(
            "the request was not sent: {} requests wait to run, the most that may", MAX_QUEUED)});
    }
    ++_connections->held;
    _waiting.push_back(std::move(transfer));
    _connections->Wake();
}

void HttpClient::Work(const std::stop_token& stop) {
    const auto takeWaiting = [this] {
        const std::lock_guard lock(_mutex);
        return std::exchange(_waiting, {});
    };
    while (!stop.stop_requested()) {
        for (auto& transfer : takeWaiting())
            _connections->Add(std::move(transfer));
        _connections->Step();
    }
}

} // namespace nox
