/*
 * Turns a location into a local path or a web request that is already sent, behind one LocatedFile
 * that is read the same way in both cases. The hooks run inside Resolve, so a later Read on
 * another thread never calls them.
 */
#include "engine/content/Locations.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Services.h"

namespace nox {
namespace {

// Whoever reads the file waits for it, and must not wait for ever.
constexpr int DOWNLOAD_TIMEOUT = 60;

} // namespace

bool LocatedFile::IsMissing() const {
    // Only the download itself can tell whether a web address leads anywhere, and its failure
    // shows in Read.
    return !download && !IsFile(address);
}

std::string LocatedFile::Read() const {
    if (!download)
        return ReadWholeFile(address);
    download->Wait();
    if (!download->IsSuccess())
        throw Error("cannot fetch {}: {}", address, download->ErrorText());
    return std::string(download->Bytes());
}

Locations& Locations::Instance() {
    return Service<Locations>();
}

LocatedFile Locations::Resolve(const Location& location) const {
    std::string address = transform ? transform(location) : location.internalId;
    if (!IsWebAddress(address))
        return {std::move(address)};
    const size_t limit = location.kind == Location::Kind::Bundle ? webBundleLimit : HttpQuery::TEXT_LIMIT;
    const auto request =
        HttpRequest::Make({.url = std::move(address), .timeout = DOWNLOAD_TIMEOUT, .bodyLimit = limit});
    if (webRequestHook)
        webRequestHook(*request);
    request->Send();
    // The address comes from the request, since the hook may have changed it.
    return {request->query.url, request};
}

} // namespace nox
