/*
 * Fetches pictures by URL and hands them out as textures. `Load` answers from the kept list or
 * joins a download; when the answer arrives, a worker decodes it and the main thread's mailbox
 * brings the result to `Finish`, which makes the texture, keeps it and runs the callbacks. The two
 * lists are touched on the main thread alone, so they need no lock.
 */
#include "engine/render/PictureLoader.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Mailbox.h"
#include "engine/scene/Workers.h"

#include <algorithm>

namespace nox {
namespace {

constexpr int TIMEOUT_SECONDS = 30;
// 32 MiB, which is 500 portraits of 128 by 128.
constexpr int KEPT_PIXELS = 8 << 20;

Picture DecodeAnswer(const std::shared_ptr<HttpRequest>& request) {
    if (!request->IsSuccess())
        throw Error(std::string(request->ErrorText()));
    return Picture::Decode(request->Bytes(), "the answer");
}

} // namespace

PictureLoader& PictureLoader::Instance() {
    return Service<PictureLoader>();
}

void PictureLoader::Load(const std::string& url, OnLoaded onLoaded) {
    // Textures destroyed since they were kept are dropped first, so that their URLs download
    // again.
    _kept.remove_if([](const Kept& kept) { return !kept.texture->IsAlive(); });
    if (const auto kept = std::ranges::find(_kept, url, &Kept::url); kept != _kept.end()) {
        // Splicing moves the node itself, so `kept` stays valid.
        _kept.splice(_kept.begin(), _kept, kept);
        // The copy holds the texture even if the callback causes this entry to be dropped.
        return onLoaded(url, std::shared_ptr(kept->texture));
    }
    auto download = std::ranges::find(_downloads, url, &Download::url);
    if (download == _downloads.end()) {
        const auto request = HttpRequest::Make({url, TIMEOUT_SECONDS});
        request->Send();
        // A strong pointer here would have the request hold itself through its own callback.
        request->OnDone([weak = std::weak_ptr(request)] {
            if (const auto done = weak.lock())
                Decode(done);
        });
        download = _downloads.insert(download, {url, request});
    }
    download->callbacks.push_back(std::move(onLoaded));
}

void PictureLoader::Decode(const std::shared_ptr<HttpRequest>& request) {
    auto decode = [request, mailbox = Mailbox::Main()] {
        auto decoded = std::make_shared<Decoded>();
        try {
            decoded->picture = DecodeAnswer(request);
        } catch (const std::exception& error) {
            // The error travels as text, because the download's URL is only at hand in `Finish`.
            decoded->error = error.what();
        }
        // Holding the request until the message runs also keeps its address unique, and `Finish`
        // compares addresses.
        mailbox.Post([request, decoded] {
            if (PictureLoader* loader = FindService<PictureLoader>())
                loader->Finish(*request, std::move(*decoded));
        });
    };
    Workers::Instance().AddOrRun(decode);
}

void PictureLoader::Finish(const HttpRequest& request, Decoded decoded) {
    const auto found = std::ranges::find_if(
        _downloads, [&](const Download& download) { return download.request.get() == &request; });
    if (found == _downloads.end())
        return;
    const Download download = std::move(*found);
    // The download leaves the list before any callback runs, so a callback may call `Load` again.
    // After a failure, the next `Load` starts afresh.
    _downloads.erase(found);
    std::shared_ptr<Texture> texture;
    try {
        if (!decoded.picture)
            throw Error(decoded.error);
        texture = std::make_shared<Texture>(std::move(*decoded.picture));
    } catch (const std::exception& error) {
        return Log::Warning("cannot load the picture {}: {}", download.url, error.what());
    }
    Keep({download.url, texture});
    for (const OnLoaded& callback : download.callbacks)
        Guarded([&] { callback(download.url, texture); });
}

void PictureLoader::Keep(Kept picture) {
    _kept.push_front(std::move(picture));
    auto beyond = _kept.begin();
    // The sum is checked before each entry is added, so the newest picture stays even when it
    // alone exceeds the limit.
    for (int pixels = 0; beyond != _kept.end() && pixels < KEPT_PIXELS; ++beyond)
        pixels += beyond->texture->Width() * beyond->texture->Height();
    _kept.erase(beyond, _kept.end());
}

} // namespace nox
