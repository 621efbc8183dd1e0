#include "net/Download.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Background.h"

namespace nox {
namespace {

/// Writes one download at a time, since two may be bound for the same file.
class DownloadWriter {
public:
    void Write(const std::string& path, std::string_view bytes) {
        const std::lock_guard lock(_mutex);
        WriteWholeFile(path, bytes);
    }

private:
    std::mutex _mutex;
};

} // namespace

std::string FailureText(const HttpRequest& request) {
    return fmt::format("{}\n{}", request.ErrorText(), request.Text());
}

RoutineOf<std::shared_ptr<HttpRequest>> Download(std::string url, std::string path,
                                                 Callback<void(float)> onProgress) {
    const auto request = HttpRequest::Make({.url = url, .stallLimit = Service<DownloadLimits>().stall});
    co_await HttpRequest::Perform(request, onProgress);
    if (!request->IsSuccess()) {
        Log::Error("{} url {}", FailureText(*request), url);
        co_return nullptr;
    }
    co_await InBackground(&DownloadWriter::Write, &Service<DownloadWriter>(), path, request->Bytes());
    co_return request;
}

} // namespace nox
