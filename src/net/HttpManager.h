#pragma once

#include "engine/scene/Component.h"
#include "engine/web/HttpRequest.h"

namespace nox {

/// Runs the scripts' HTTP requests, side by side up to the limit of `HttpClient`, as routines of its own
/// object. It is placed in the first scene; the first one wins and lasts through every change of scene. No
/// function is called before the next frame. A `timeout` is in seconds of real time, and 0 means none. A
/// response that the scripts get as a text fails once it is longer than `RequestLimits::text`.
class HttpManager : public Component {
    NOX_CLASS(HttpManager, Component);

public:
    using OnText = Callback<void(std::string_view)>;
    using OnDownload = Callback<void(std::shared_ptr<HttpRequest>)>;
    using OnFail = Callback<void()>;
    /// The scripts pass one, and no request carries it.
    using Header = std::optional<std::string>;

    /// Throws while there is none, as in the start hooks.
    static HttpManager& Instance();

    /// Gives up after 10 seconds. `onFail` gets the error text, a line feed and the response text.
    void get(std::string url, OnText onSuc, OnText onFail = {});
    void get(std::string url, OnText onSuc, OnFail onFail, int timeout, const Header& header);
    /// The body is `data` as valid UTF-8, a bad sequence as U+FFFD.
    void post(std::string url, std::string data, OnText onSuc, OnFail onFail, int timeout,
              const Header& header);
    /// Uploads the file in a form. The outcome goes to the log only.
    void postFile(std::string url, std::string filepath, std::string name, int onSuc, int onFail, int timeout,
                  const Header& header);
    /// `destFolder` is the path of the file, which the body reaches as it arrives. A server that sends
    /// nothing for 30 seconds fails the download, and so do a body past `RequestLimits::download` and a file
    /// that cannot be written.
    void downLoadFile(std::string url, std::string destFolder, OnDownload onSuc, OnFail onFail = {});

    // The routines that those start.
    static Routine _get(std::string url, OnText onSuc, OnText onFail);
    static Routine _get(std::string url, OnText onSuc, OnFail onFail, int timeout);
    static Routine _post(std::string url, std::string data, OnText onSuc, OnFail onFail, int timeout);
    static Routine _postFile(std::string url, std::string filepath, std::string name, int timeout);
    static Routine _downLoadFile(std::string url, std::string destFolder, OnDownload onSuc, OnFail onFail);

    /// Logs the progress each frame until the request is done.
    static Routine ShowDownloadProgress(std::shared_ptr<HttpRequest> www);

    /// For the scripts' own use.
    float downloadProgress = 0;

private:
    void OnCreate() override;
};

} // namespace nox
