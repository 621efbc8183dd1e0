#pragma once

#include "engine/web/HttpRequest.h"

#include <chrono>
#include <limits>

namespace nox {

/// The running application's limits for the requests of the scripts and of the hot update.
struct RequestLimits {
    /// A download that receives no byte for this long fails.
    std::chrono::milliseconds stall = std::chrono::seconds(30);
    /// The longest body that they take as a text.
    size_t text = HttpQuery::TEXT_LIMIT;
    /// The longest body that a download writes to its file, so that an endless one cannot fill the disk.
    size_t download = size_t{1} << 30;
};

/// How scripts are told of a failed request: the error text, a line feed and the response text.
std::string FailureText(const HttpRequest& request);
/// A failure text as the log carries it: the response text cut to its first few hundred bytes, and then its
/// length.
std::string ForLog(std::string_view failure);

/// Fetches `url` into the file at `path`, which gets its name only when it is whole, and which the body
/// reaches as it arrives. However long it takes, it goes on for as long as bytes keep arriving, and up to
/// `maxLength` bytes and `RequestLimits::download`. Answers the request, or logs its failure and answers
/// null; one that cannot write its file fails too, and a failure leaves no file behind.
RoutineOf<std::shared_ptr<HttpRequest>> Download(std::string url, std::string path,
                                                 Callback<void(float)> onProgress = {},
                                                 size_t maxLength = std::numeric_limits<size_t>::max());

} // namespace nox
