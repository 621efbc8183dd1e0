#include "assets/ResManager.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/content/Content.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

void LogLoadError(std::string_view subject, std::string_view reason) {
    Log::Info("资源加载错误 {} {}", subject, reason);
}

} // namespace

NOX_DESCRIBE(ResManager, "ResManager") {
    c.StaticReadOnly("Instance", &ResManager::Instance);
    c.Method("GetTextAsset(key)", &ResManager::GetTextAsset);
    c.Method("GetMaterial(key)", &ResManager::GetMaterial);
    c.Method("GetSprite(key)", &ResManager::GetSprite);
    c.Method("GetAtlasSprite(atlasKey, spriteName)", &ResManager::GetAtlasSprite);
    c.Method("GetAtlasSpriteWithName(key)", &ResManager::GetAtlasSpriteWithName);
    c.Method("ReleaseHandles()", &ResManager::ReleaseHandles);
    c.Method("ReleaseHandleByName(key, nextFrame)", &ResManager::ReleaseHandleByName, false);
    c.Method("Update()", &ResManager::Update);
    c.Method("UnloadUnusedAssets()", &ResManager::UnloadUnusedAssets);
    c.Method("LoadBundle(path)", &ResManager::LoadBundle);
}

ResManager& ResManager::Instance() {
    return Service<ResManager>();
}

const LoadHandle& ResManager::LoadIntoCache(std::string_view key, const Class& type) {
    if (const auto cached = _handles.find(key); cached != _handles.end() && cached->second.IsValid())
        return cached->second;
    LoadHandle& handle = _handles[std::string(key)] = Content::Instance().Load(std::string(key), type);
    handle.Wait();
    if (handle.Status() == LoadStatus::Failed)
        LogLoadError(key, handle.ErrorText());
    return handle;
}

std::shared_ptr<Sprite> ResManager::GetAtlasSprite(std::string_view atlasKey, std::string_view spriteName) {
    return GetSprite(fmt::format("{}[{}]", atlasKey, spriteName));
}

void ResManager::ReleaseHandles() {
    for (const auto& [key, handle] : std::exchange(_handles, {}))
        handle.Release();
}

void ResManager::ReleaseHandleByName(const std::string& key, bool nextFrame) {
    if (!_handles.contains(key))
        return;
    if (nextFrame)
        _releaseNames.push_back(key);
    else
        _handles.extract(key).mapped().Release();
}

void ResManager::Update() {
    for (const std::string& key : std::exchange(_releaseNames, {}))
        ReleaseHandleByName(key);
}

void ResManager::UnloadUnusedAssets() {
    Content::Instance().UnloadUnused();
}

std::shared_ptr<Bundle> ResManager::LoadBundle(const std::string& path) {
    const auto [entry, isNew] = _bundles.try_emplace(path);
    try {
        if (isNew)
            entry->second = std::make_shared<Bundle>(path);
    } catch (const Error& error) {
        LogLoadError(path, error.what());
    }
    return entry->second;
}

} // namespace nox
