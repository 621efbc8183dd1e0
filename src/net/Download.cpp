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

std::string ForLog(std::string_view failure) {
    // Without a line feed, all of it counts as the response.
    const std::string_view body = failure.substr(failure.find('\n') + 1);
    if (body.size() <= LOGGED_BODY)
        return std::string(failure);
    size_t end = LOGGED_BODY;
    while (end > 0 && (static_cast<unsigned char>(body[end]) & 0xC0) == 0x80)
        --end;
    return fmt::format("{}… ({} bytes)", failure.substr(0, failure.size() - body.size() + end), body.size());
}

RoutineOf<std::shared_ptr<HttpRequest>> Download(std::string url, std::string path,
                                                 Callback<void(float)> onProgress, size_t maxLength) {
    const RequestLimits& limits = Service<RequestLimits>();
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
