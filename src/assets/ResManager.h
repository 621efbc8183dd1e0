#pragma once

#include "engine/base/Text.h"
#include "engine/content/Asset.h"
#include "engine/content/Bundle.h"
#include "engine/content/LoadHandle.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace nox {

/// The one asset loader: loads by key, and keeps one load handle for each key until it is told to release
/// it. A load that fails is logged and gives null. Main thread only.
class ResManager : public Object {
    NOX_CLASS(ResManager, Object);

public:
    static ResManager& Instance();

    /// Loads here and now. What the first load of a key gave is the answer until its handle is released,
    /// even when that was a failure or an asset of another class.
    template <class T>
    std::shared_ptr<T> AssetSynLoad(std::string_view key) {
        return LoadIntoCache(key, ClassOf<T>()).template Result<T>();
    }

    std::shared_ptr<TextAsset> GetTextAsset(std::string_view key) { return AssetSynLoad<TextAsset>(key); }
    std::shared_ptr<Material> GetMaterial(std::string_view key) { return AssetSynLoad<Material>(key); }
    std::shared_ptr<Sprite> GetSprite(std::string_view key) { return AssetSynLoad<Sprite>(key); }
    std::shared_ptr<Sprite> GetAtlasSprite(std::string_view atlasKey, std::string_view spriteName);
    /// The key is "<atlas>[<sprite>]".
    std::shared_ptr<Sprite> GetAtlasSpriteWithName(std::string_view key) { return GetSprite(key); }

    void ReleaseHandles();
    void ReleaseHandleByName(const std::string& key, bool nextFrame = false);

    /// Releases the handles queued for this frame.
    void Update();

    void UnloadUnusedAssets();

    /// Opens a bundle file once, and keeps it open for the whole run.
    std::shared_ptr<Bundle> LoadBundle(const std::string& path);

private:
    const LoadHandle& LoadIntoCache(std::string_view key, const Class& type);

    TextMap<std::shared_ptr<Bundle>> _bundles;
    TextMap<LoadHandle> _handles;
    std::vector<std::string> _releaseNames;
};

} // namespace nox
