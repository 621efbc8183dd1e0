#include "engine/render/PictureLoader.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Background.h"
#include "engine/scene/FrameLoop.h"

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

PictureLoader::PictureLoader() {
    FrameLoop::Instance().Add(Phase::Completions, [this] { Step(); });
}

void PictureLoader::Load(const std::string& url, OnLoaded onLoaded) {
    _kept.remove_if([](const Kept& kept) { return !kept.texture->IsAlive(); });
    if (const auto kept = std::ranges::find(_kept, url, &Kept::url); kept != _kept.end()) {
        _kept.splice(_kept.begin(), _kept, kept);
        return onLoaded(url, std::shared_ptr(kept->texture));
    }
    auto download = std::ranges::find(_downloads, url, &Download::url);
    if (download == _downloads.end()) {
        const auto request = HttpRequest::Make({url, TIMEOUT_SECONDS});
        request->Send();
        download = _downloads.insert(download, {url, request});
    }
    download->callbacks.push_back(std::move(onLoaded));
}

void PictureLoader::Step() {
    for (auto download = _downloads.begin(); download != _downloads.end();) {
        if (!download->picture.valid() && download->request->IsDone())
            download->picture = std::async(std::launch::async, DecodeAnswer, download->request);
        if (!download->picture.valid() || !IsReady(download->picture)) {
            ++download;
            continue;
        }
        Download finished = std::move(*download);
        download = _downloads.erase(download);
        Finish(finished);
    }
}

void PictureLoader::Finish(Download& download) {
    std::shared_ptr<Texture> texture;
    try {
        texture = std::make_shared<Texture>(download.picture.get());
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
    for (int pixels = 0; beyond != _kept.end() && pixels < KEPT_PIXELS; ++beyond)
        pixels += beyond->texture->Width() * beyond->texture->Height();
    _kept.erase(beyond, _kept.end());
}

} // namespace nox
