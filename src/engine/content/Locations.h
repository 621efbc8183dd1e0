#pragma once

#include "engine/web/HttpRequest.h"

#include <functional>
#include <string>

namespace nox {

/// A file of the content, as the engine would look for it.
struct Location {
    enum class Kind { Bundle, CatalogData, CatalogHash };

    Kind kind;
    /// The file's name.
    std::string primaryKey;
    /// Its path or web address.
    std::string internalId;
};

/// Where a location has led. Any thread may read it.
struct LocatedFile {
    /// Whether it is a path at which there is no file.
    bool IsMissing() const;
    /// Blocks until a download is done. A failure is an `Error` that names the address.
    std::string Read() const;

    std::string address;
    /// Under way already, when the address is on the web; otherwise null.
    std::shared_ptr<const HttpRequest> download;
};

/// Turns locations into files, through two hooks by which the client redirects content. Main thread only.
class Locations {
public:
    static Locations& Instance();

    LocatedFile Resolve(const Location& location) const;

    /// Answers the path or web address to read in place of a location's internal id.
    std::function<std::string(const Location&)> transform;
    /// Sees each request for content before it is sent, and may change it.
    std::function<void(HttpRequest&)> webRequestHook;
    /// A bundle on the web is held whole in memory once it is open, so one longer than this fails as a cut
    /// connection does; a catalog's files are texts, held to `HttpQuery::TEXT_LIMIT`.
    size_t webBundleLimit = size_t{512} << 20;
};

} // namespace nox
