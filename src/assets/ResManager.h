#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Text.h"
#include "engine/content/Asset.h"
#include "engine/content/Bundle.h"
#include "engine/content/LoadHandle.h"
#include "engine/lua/Callback.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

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

    /// What tells the scripts how far a scene has loaded:
    /// "nox.emit('evt_load_percent', {val=0.9, name='scene', key='Lobby'})".
    static std::string SceneProgressChunk(float fraction, std::string_view key);

    /// Loads here and now. What the first load of a key gave is the answer until its handle is released,
    /// even when that was a failure or an asset of another class.
    template <class T>
    std::shared_ptr<T> AssetSynLoad(std::string_view key) {
        const LoadHandle* cached = FindCached(key);
        return (cached ? *cached : LoadIntoCache(key, ClassOf<T>())).template Result<T>();
    }

    /// Calls back with the asset or null: inside this call when the key is cached, else in a later frame.
    /// While there is no `ScheduleManager` it only logs.
    template <class T>
    void AssetAsynLoad(const std::string& key, Callback<void(std::shared_ptr<T>)> callback) {
        LoadAsync(key, ClassOf<T>(), [callback](const LoadHandle& load) { callback(load.Result<T>()); });
    }

    /// Gets the key into the cache, and then calls `onSuc` with it, even when the load has failed. Throws
    /// while there is no `ScheduleManager`.
    template <class T>
    void PreloadAsyn(const std::string& key, Callback<void(std::string_view)> onSuc) {
        Preload(key, ClassOf<T>(), std::move(onSuc));
    }

    /// Loads the template of the key "default" for good, and then tells the scripts.
    void PreLoadAllAssets();

    std::shared_ptr<TextAsset> GetTextAsset(std::string_view key) { return AssetSynLoad<TextAsset>(key); }
    std::shared_ptr<Material> GetMaterial(std::string_view key) { return AssetSynLoad<Material>(key); }
    std::shared_ptr<Sprite> GetSprite(std::string_view key) { return AssetSynLoad<Sprite>(key); }
    std::shared_ptr<Sprite> GetAtlasSprite(std::string_view atlasKey, std::string_view spriteName);
    /// The key is "<atlas>[<sprite>]".
    std::shared_ptr<Sprite> GetAtlasSpriteWithName(std::string_view key) { return GetSprite(key); }
    /// Adds ".mp3" to a key that lacks it.
    std::shared_ptr<AudioClip> GetSound(std::string_view key);
    std::shared_ptr<ObjectTemplate> GetTemplate(std::string_view key) {
        return AssetSynLoad<ObjectTemplate>(key);
    }

    // A copy of a template holds a load of its own, outside the cache, until it is destroyed.

    /// Adds ".prefab" to a key that lacks it.
    SceneObject* GetSceneObject(std::string_view key);
    SceneObject* GetSceneObjectInEditor(std::string_view /*key*/) { return nullptr; }
    SceneObject* InstantiateObject(const std::string& key);
    void InstantiateObjectAsyn(const std::string& key, Callback<void(SceneObject*)> callback);
    /// Destroys what one of the two above made, and leaves any other object alone.
    void UninstantiateObject(SceneObject* instance);

    /// Changes to a scene of the content, and sends "evt_load_percent" every frame until it has.
    void LoadSceneAsync(const std::string& key);
    /// Changes here and now: to the scene of the content or, failing that, to the package's of that name.
    void LoadScene(const std::string& key);
    /// While it is, those two refuse.
    bool IsLoadingScene() const { return _isLoadingScene; }
    /// Changes to a scene of the package, with the same events, whatever else is loading.
    void LoadSceneAsyncOld(const std::string& name);
    /// Has no effect: a scene goes when the next one comes.
    void UnloadSceneAsync(std::string_view /*key*/) {}

    void ReleaseHandles();
    void ReleaseHandleByName(const std::string& key, bool nextFrame = false);

    /// Releases the handles queued for this frame.
    void Update();

    void UnloadUnusedAssets();

    /// Opens a bundle file once, and keeps it open for the whole run.
    std::shared_ptr<Bundle> LoadBundle(const std::string& path);

private:
    using OnLoaded = std::function<void(const LoadHandle&)>;

    const LoadHandle* FindCached(std::string_view key) const;
    const LoadHandle& LoadIntoCache(std::string_view key, const Class& type);
    void LoadAsync(const std::string& key, const Class& type, OnLoaded onLoaded);
    void Preload(const std::string& key, const Class& type, Callback<void(std::string_view)> onSuc);
    /// Calls `onLoaded`, and then caches the load if it has succeeded and is the key's first to do so.
    Routine LoadThenCache(std::string key, const Class& type, OnLoaded onLoaded);
    Routine LoadSceneSteps(std::string key);

    TextMap<std::shared_ptr<Bundle>> _bundles;
    TextMap<LoadHandle> _handles;
    std::vector<std::string> _releaseNames;
    std::string _curSceneName;
    bool _isLoadingScene = false;
};

} // namespace nox
