#pragma once

#include "engine/lua/Callback.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"
#include "engine/web/HttpClient.h"

namespace nox {

/// Whether the text begins with "http://" or "https://", in either case.
bool IsWebAddress(std::string_view text);

/// A relative file path as the end of a URL: all that a server could read as something else is escaped.
std::string EscapeUrlPath(std::string_view path);

/// One HTTP request. Set `query` and send it on the main thread; from then on any thread may ask how it
/// stands. Whatever goes wrong shows in the request, and is not logged. Its end cancels the transfer.
class HttpRequest : public Object {
    NOX_CLASS(HttpRequest, Object);

public:
    static std::shared_ptr<HttpRequest> Make(HttpQuery query);

    /// Sends the request, and ends in the mailbox's share of a frame after it is done. With `onProgress`, it
    /// ends in the first later frame that finds it done, and until then each frame reports the progress once
    /// that is above 0.
    static Routine Perform(std::shared_ptr<HttpRequest> request, Callback<void(float)> onProgress = {});

    ~HttpRequest() override;

    /// Returns at once. Throws the second time.
    void Send();
    /// Blocks until the sent request is done.
    void Wait() const;
    /// Runs `task` on the main thread once the sent request is done, in the `Mailbox`'s share of a later
    /// frame.
    void OnDone(std::function<void()> task) const;

    bool IsDone() const;
    /// The share of the body that has arrived; 0 until the end when the server does not say how long it is.
    float Progress() const;

    // These are false or empty until the request is done.
    bool IsSuccess() const { return IsDone() && ErrorText().empty(); }
    std::string_view ErrorText() const;
    /// Empty after a success that went to a file.
    std::string_view Bytes() const;
    /// The bytes, less a byte-order mark.
    std::string_view Text() const;

    /// Gives the file of a success that went to a file (`HttpQuery::file`) its name, which it has not until
    /// then. Any thread may call it, once.
    void KeepFile() const;
    /// The bytes, or after a success that went to a file, what the file holds. Throws past
    /// `HttpQuery::TEXT_LIMIT`.
    std::string ReadBody() const;

    HttpQuery query;

private:
    std::shared_ptr<HttpTransfer> _transfer;
    std::shared_future<HttpResponse> _response;
};

} // namespace nox
