#pragma once

#include "engine/web/HttpRequest.h"

#include <chrono>

namespace nox {

/// The running application's limit for downloads: one that receives no byte for this long fails.
struct DownloadLimits {
    std::chrono::milliseconds stall = std::chrono::seconds(30);
};

/// How scripts and the log are told of a failed request: the error text, a line feed and the response text.
std::string FailureText(const HttpRequest& request);

/// Fetches `url` into the file at `path`, which gets its name only when it is whole. However long it takes,
/// it goes on for as long as bytes keep arriving. Answers the request, or logs its failure and answers null.
/// A file that cannot be written throws.
RoutineOf<std::shared_ptr<HttpRequest>> Download(std::string url, std::string path,
                                                 Callback<void(float)> onProgress = {});

} // namespace nox
