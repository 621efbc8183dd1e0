#pragma once

#include "engine/render/Texture.h"
#include "engine/web/HttpRequest.h"

#include <list>

namespace nox {

/// Downloads pictures by URL, decodes them off the main thread, and keeps the latest used. Main thread only.
class PictureLoader {
public:
    using OnLoaded = std::function<void(const std::string& url, const std::shared_ptr<Texture>& texture)>;

    static PictureLoader& Instance();

    PictureLoader();

    /// Calls back inside this call when the picture is kept, and else in a later frame. A failure is logged,
    /// makes no call, and is not remembered. Loads of one URL share their download.
    void Load(const std::string& url, OnLoaded onLoaded);

private:
    struct Download {
        std::string url;
        std::shared_ptr<HttpRequest> request;
        std::future<Picture> picture;
        std::vector<OnLoaded> callbacks;
    };

    struct Kept {
        std::string url;
        std::shared_ptr<Texture> texture;
    };

    void Step();
    void Finish(Download& download);
    void Keep(Kept picture);

    std::list<Download> _downloads;
    /// The latest used first.
    std::list<Kept> _kept;
};

} // namespace nox
