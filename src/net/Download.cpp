/*
 * Downloads a URL into a file and words failures for scripts and for the log. Download performs
 * the request, then has the file kept on a background thread; a failure in either step ends in one
 * log line and a null answer.
 */
#include "net/Download.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Background.h"

namespace nox {
namespace {

constexpr size_t LOGGED_BODY = 300;

} // namespace

std::string FailureText(const HttpRequest& request) {
    return fmt::format("{}\n{}", request.ErrorText(), request.Text());
}

// For "timeout\nabc" the body is "abc" and the first 8 characters, line feed included, are kept
// whole. With no line feed, find gives npos, and npos + 1 wraps to 0.
std::string ForLog(std::string_view failure) {
    // Without a line feed, all of it counts as the response.
    const std::string_view body = failure.substr(failure.find('\n') + 1);
    return fmt::format("{}{}", failure.substr(0, failure.size() - body.size()),
                       Log::Shortened(body, LOGGED_BODY));
}

RoutineOf<std::shared_ptr<HttpRequest>> Download(std::string url, std::string path,
                                                 Callback<void(float)> onProgress, size_t maxLength) {
    const RequestLimits& limits = Service<RequestLimits>();
    // The smaller limit wins: the default maxLength leaves RequestLimits::download in force.
    const auto request = HttpRequest::Make({.url = url,
                                            .stallLimit = limits.stall,
                                            .file = path,
                                            .bodyLimit = std::min(maxLength, limits.download)});
    co_await HttpRequest::Perform(request, onProgress);
    std::string failure;
    if (!request->IsSuccess()) {
        failure = ForLog(FailureText(*request));
    } else {
        try {
            // The shared pointer in this coroutine keeps the request alive while the background
            // call uses the raw one.
            co_await InBackground(&HttpRequest::KeepFile, request.get());
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (failure.empty())
        co_return request;
    Log::Error("{} url {}", failure, url);
    co_return nullptr;
}

} // namespace nox
