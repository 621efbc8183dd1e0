#pragma once

#include "engine/web/HttpRequest.h"

namespace nox {

/// How scripts and the log are told of a failed request: the error text, a line feed and the response text.
std::string FailureText(const HttpRequest& request);

/// Fetches `url`, without a time-out, into the file at `path`, which gets its name only when it is whole.
/// Answers the request, or logs its failure and answers null. A file that cannot be written throws.
RoutineOf<std::shared_ptr<HttpRequest>> Download(std::string url, std::string path,
                                                 Callback<void(float)> onProgress = {});

} // namespace nox
