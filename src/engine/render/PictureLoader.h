#pragma once

#include "engine/render/Texture.h"
#include "engine/web/HttpRequest.h"

#include <list>
#include <optional>

namespace nox {

/// Downloads pictures by URL, decodes them off the main thread, and keeps the latest used. Main thread only.
class PictureLoader {
public:
    using OnLoaded = std::function<void(const std::string& url, const std::shared_ptr<Texture>& texture)>;

    static PictureLoader& Instance();

    /// Calls back inside this call when the picture is kept, and else in a later frame. A failure is logged,
    /// makes no call, and is not remembered. Loads of one URL share their download.
    void Load(const std::string& url, OnLoaded onLoaded);

private:
    struct Download {
        std::string url;
        std::shared_ptr<HttpRequest> request;
        std::vector<OnLoaded> callbacks;
    };

    /// A decoded picture, or why there is none.
    struct Decoded {
        std::optional<Picture> picture;
        std::string error;
    };

    struct Kept {
        std::string url;
        std::shared_ptr<Texture> texture;
    };

    /// Has a worker decode the answer, and hand it back to `Finish`.
    static void Decode(const std::shared_ptr<HttpRequest>& request);
    void Finish(const HttpRequest& request, Decoded decoded);
    void Keep(Kept picture);

    std::list<Download> _downloads;
    /// The latest used first.
    std::list<Kept> _kept;
};

} // namespace nox
