/*
 * Runs the scripts' GET and POST requests, uploads and downloads as routines of one manager. A
 * public method starts the matching routine and does not wait for the outcome. The routine builds
 * a request, waits while it is performed, and then calls one of two functions or, for an upload,
 * writes to the log. Requests answered as text take their body limit from TextRequest, while
 * downloads leave theirs to Download. The routines take their arguments by value, because they go
 * on after the caller's own are gone.
 */
#include "net/HttpManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Text.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Background.h"
#include "engine/scene/ScriptRoutine.h"
#include "net/Download.h"
#include "shell/FirstInstance.h"

namespace nox {
namespace {

// In seconds. It applies only to the get that has no timeout parameter.
constexpr int TEXT_GET_TIMEOUT = 10;

/// A request whose answer the scripts take as a text.
std::shared_ptr<HttpRequest> TextRequest(std::string url, int timeout, std::optional<std::string> body = {}) {
    return HttpRequest::Make({.url = std::move(url),
                              .timeout = timeout,
                              .body = std::move(body),
                              .bodyLimit = Service<RequestLimits>().text});
}

// Shared by the timed GET and the POST, which differ only in the request they build. Since onFail
// takes no arguments, the reason for a failure is not passed on.
Routine Report(std::shared_ptr<HttpRequest> request, HttpManager::OnText onSuc, HttpManager::OnFail onFail) {
    co_await HttpRequest::Perform(request);
    if (request->IsSuccess())
        onSuc(request->Text());
    else
        onFail();
}

} // namespace

NOX_DESCRIBE(HttpManager, "HttpManager") {
    c.About(
        "Runs the scripts' HTTP requests side by side, 32 at most at once and the others in order after "
        "them; no function is called before the next frame, a timeout is in seconds of the wall clock from "
        "when the request runs, headless too, 0 for none, and a response that a function gets as a text "
        "fails past 64 MiB.");
    using OnText = HttpManager::OnText;
    using OnFail = HttpManager::OnFail;
    using Header = HttpManager::Header;
    using TextGet = void (HttpManager::*)(std::string, OnText, OnText);
    using TimedGet = void (HttpManager::*)(std::string, OnText, OnFail, int, const Header&);

    c.StaticReadOnly("Instance", &HttpManager::Instance)
        .About("The first HttpManager, which lasts across scene loads; an error while there is none.");
    c.Field("downloadProgress", &HttpManager::downloadProgress)
        .About("For the scripts' own use; the host never changes it.");
    // The cast picks one of the two overloads, as the bare name would be ambiguous. A member
    // pointer carries no default arguments, so the one for onFail in the header does not apply
    // here.
    c.Method("get(url, onSuc, onFail)", static_cast<TextGet>(&HttpManager::get))
        .About("A GET that gives up after 10 seconds; onSuc gets the response text, and onFail the error "
               "text, a line feed and the response text.");
    c.Method("get(url, onSuc, onFail, timeout, header)", static_cast<TimedGet>(&HttpManager::get))
        .About("A GET within timeout seconds; onSuc gets the response text, and onFail is called with no "
               "arguments. The header is not sent.");
    // The five defaults belong to the last five parameters, so only url is required. A call with
    // url alone sends empty data, with timeout 0 for none.
    c.Method("post(url, data, onSuc, onFail, timeout, header)", &HttpManager::post, "", OnText(), OnFail(), 0,
             Header())
        .About("A POST of the text data within timeout seconds; onSuc gets the response text, and onFail is "
               "called with no arguments. The header is not sent.");
    // Here the defaults begin at name, which leaves url and filepath required. The three zeros
    // stand for onSuc, onFail and timeout.
    c.Method("postFile(url, filepath, name, onSuc, onFail, timeout, header)", &HttpManager::postFile, "", 0,
             0, 0, Header())
        .About("Uploads the file as the form part name within timeout seconds; the outcome goes to the log "
               "only, and the numbers onSuc and onFail are not used.");
    c.Method("downLoadFile(url, destFolder, onSuc, onFail)", &HttpManager::downLoadFile)
        .About(
            "Downloads to the file at destFolder, which the body reaches as it arrives, without a time-out "
            "but failing once nothing has arrived for 30 seconds or the body passes 1 GiB; onSuc gets the "
            "finished HttpRequest and onFail is called with no arguments, also when the file cannot be "
            "written.");
    c.Method("ShowDownloadProgress(www)", [](const HttpManager&, std::shared_ptr<HttpRequest> www) {
         // The check belongs here because the routine uses www straight away without one.
         if (!www)
             throw ArgumentError("there is no request");
         return std::make_shared<ScriptRoutine>(HttpManager::ShowDownloadProgress(std::move(www)));
     }).About("A routine, for StartRoutine, that logs the request's progress each frame until it is done.");
}

HttpManager& HttpManager::Instance() {
    return FirstInstance<HttpManager>::Get();
}

void HttpManager::OnCreate() {
    FirstInstance<HttpManager>::Claim(*this);
}

void HttpManager::get(std::string url, OnText onSuc, OnText onFail) {
    StartRoutine(_get(std::move(url), std::move(onSuc), std::move(onFail)));
}

void HttpManager::get(std::string url, OnText onSuc, OnFail onFail, int timeout, const Header&) {
    StartRoutine(_get(std::move(url), std::move(onSuc), std::move(onFail), timeout));
}

void HttpManager::post(std::string url, std::string data, OnText onSuc, OnFail onFail, int timeout,
                       const Header&) {
    StartRoutine(_post(std::move(url), std::move(data), std::move(onSuc), std::move(onFail), timeout));
}

void HttpManager::postFile(std::string url, std::string filepath, std::string name, int, int, int timeout,
                           const Header&) {
    StartRoutine(_postFile(std::move(url), std::move(filepath), std::move(name), timeout));
}

void HttpManager::downLoadFile(std::string url, std::string destFolder, OnDownload onSuc, OnFail onFail) {
    StartRoutine(_downLoadFile(std::move(url), std::move(destFolder), std::move(onSuc), std::move(onFail)));
}

// Unlike Report, this hands the script the whole failure text, not the version that ForLog cuts
// for the log.
Routine HttpManager::_get(std::string url, OnText onSuc, OnText onFail) {
    const auto request = TextRequest(std::move(url), TEXT_GET_TIMEOUT);
    co_await HttpRequest::Perform(request);
    if (request->IsSuccess())
        onSuc(request->Text());
    else
        onFail(FailureText(*request));
}

// Not a coroutine itself: it builds the request during the call and returns the routine of Report.
// The text limit is therefore read at that moment.
Routine HttpManager::_get(std::string url, OnText onSuc, OnFail onFail, int timeout) {
    return Report(TextRequest(std::move(url), timeout), std::move(onSuc), std::move(onFail));
}

// The body can be longer than data, since a single bad byte becomes the three bytes of U+FFFD.
Routine HttpManager::_post(std::string url, std::string data, OnText onSuc, OnFail onFail, int timeout) {
    return Report(TextRequest(std::move(url), timeout, ToValidUtf8(data)), std::move(onSuc),
                  std::move(onFail));
}

Routine HttpManager::_postFile(std::string url, std::string filepath, std::string name, int timeout) {
    // Reading in the background keeps a large file from holding up the frame, but its whole
    // content is then in memory. The path is not moved, as the form needs it twice below.
    std::string content = co_await InBackground(ReadWholeFile, filepath);
    const auto request = TextRequest(std::move(url), timeout);
    // The form must be complete before Perform. Its parts are the texts "name" and "filename",
    // then "file" with the content.
    request->query.form.push_back({"name", std::move(name)});
    request->query.form.push_back({"filename", filepath});
    request->query.form.push_back({"file", std::move(content), filepath});
    co_await HttpRequest::Perform(request);
    Log::Info(request->IsSuccess() ? std::string(request->Text()) : ForLog(FailureText(*request)));
}

// Download has already logged the reason when it answers null, so onFail is called without another
// log line.
Routine HttpManager::_downLoadFile(std::string url, std::string destFolder, OnDownload onSuc, OnFail onFail) {
    const auto download = co_await Download(url, destFolder);
    if (download)
        onSuc(download);
    else
        onFail();
}

Routine HttpManager::ShowDownloadProgress(std::shared_ptr<HttpRequest> www) {
    // A request that is already done logs nothing. Progress is a fraction, so 0.425 appears as
    // 42.5%. Without the wait for the next frame, the loop would never give control back.
    while (!www->IsDone()) {
        Log::Info("Downloaded {:.1f}%", www->Progress() * 100);
        co_await NextFrame();
    }
}

} // namespace nox
