/*
 * Loads assets by key, makes scene objects from templates and changes scenes, for C++ and, through
 * the description, for Lua. The synchronous getters go through FindCached and LoadIntoCache, the
 * asynchronous loads through LoadThenCache, and both fill _handles, where an entry stays until a
 * release call takes it out. Objects made from templates hold loads outside that cache. LoadScene
 * and LoadSceneAsync share _isLoadingScene and refuse while it is set; LoadSceneAsyncOld ignores
 * it. The asynchronous loads into the cache and the scene routines need a ScheduleManager to run
 * them.
 */
#include "assets/ResManager.h"

#include "assets/Cleanup.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Services.h"
#include "engine/content/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/content/Instances.h"
#include "engine/content/SceneLoader.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"
#include "shell/ScheduleManager.h"

#include <fmt/format.h>

namespace nox {
namespace {

void LogLoadError(std::string_view subject, std::string_view reason) {
    Log::Info("资源加载错误 {} {}", subject, reason);
}

/// A key that is put together on the stack, so that a cached load allocates nothing.
class JoinedKey {
public:
    // The parts are appended in order: {"ui/Icons", "[", "star", "]"} gives "ui/Icons[star]". The
    // text stays inside the object until it outgrows fmt's inline buffer, and then moves to the
    // heap.
    JoinedKey(std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts)
            _text.append(part);
    }

    // The view points into this object and is good only while it lives. A temporary passed to a
    // call lasts until the full expression ends, which is enough for GetAtlasSprite and GetSound;
    // do not store the view.
    operator std::string_view() const { return {_text.data(), _text.size()}; }

private:
    fmt::memory_buffer _text;
};

// The common end of InstantiateObject and InstantiateObjectAsyn. An exception from making the
// instance or from adding its component is logged under `operation` and becomes null, so neither
// caller has to catch it.
SceneObject* MakeInstance(const LoadHandle& load, std::string_view operation) {
    try {
        SceneObject& instance = Instances::Instance().Make(load);
        instance.AddComponent<SelfCleanup>();
        return &instance;
    } catch (const std::exception& error) {
        LogLoadError(operation, error.what());
        return nullptr;
    }
}

void EmitSceneProgress(float fraction, const std::string& key) {
    LuaManager::Instance().DoString(ResManager::SceneProgressChunk(fraction, key));
}

// Scripts wait for the end event, so a load that has failed sends it too.
Routine ReportProgress(std::shared_ptr<SceneLoad> load, std::string key) {
    // Sends one event a frame, even when the fraction has not moved. The routine outlives the call
    // that made it, so it takes its parameters by value.
    while (!load->isDone) {
        EmitSceneProgress(load->progress, key);
        co_await NextFrame();
    }
    EmitSceneProgress(1, key);
}

Routine LoadPackageScene(std::string name) {
    co_await ReportProgress(SceneLoader::Instance().LoadAsync(name), name);
}

} // namespace

// Lists what scripts can reach. The template loaders are not in it; scripts load through the typed
// getters, such as GetTextAsset, which share the same cache.
NOX_DESCRIBE(ResManager, "ResManager") {
    c.About("Loads assets by key and keeps their loads until they are released; a key's second load answers "
            "what the first gave, even nil.");
    c.StaticReadOnly("Instance", &ResManager::Instance).About("The one ResManager.");
    c.Method("GetTextAsset(key)", &ResManager::GetTextAsset)
        .About("The text asset of the key, loaded here and now; nil when it fails.");
    c.Method("GetMaterial(key)", &ResManager::GetMaterial)
        .About("The material of the key, loaded here and now; nil when it fails.");
    c.Method("GetSprite(key)", &ResManager::GetSprite)
        .About(
            "The sprite of the key, loaded here and now: a picture's, \"ui/star.png\", for the whole of it, "
            "or \"atlas[name]\", \"ui/Icons[star]\", for a part of an atlas; nil when it fails.");
    c.Method("GetAtlasSprite(atlasKey, spriteName)", &ResManager::GetAtlasSprite)
        .About("The sprite of that name in the atlas of the key, loaded here and now; nil when it fails.");
    c.Method("GetAtlasSpriteWithName(key)", &ResManager::GetAtlasSpriteWithName)
        .About("The same as GetSprite, for a key of the form \"atlas[name]\".");
    c.Method("GetSound(key)", &ResManager::GetSound)
        .About("The clip of the key, with \".mp3\" added when it lacks it, loaded here and now; nil when it "
               "fails.");
    c.Method("GetTemplate(key)", &ResManager::GetTemplate)
        .About("The object template of the key, loaded here and now; nil when it fails.");
    c.Method("PreLoadAllAssets()", &ResManager::PreLoadAllAssets)
        .About("Starts loading, for good, the object template of the key or label \"default\" (the first "
               "template of the label); then sends the scripts \"evt_loadDefautlAssetsDone\", or logs \"load "
               "error\" when it fails.");
    c.Method("GetSceneObject(key)", &ResManager::GetSceneObject)
        .About("A copy of the template of the key (\".prefab\" added when it lacks it) in the scene, which "
               "holds its own load until it is destroyed; nil when it fails.");
    c.Method("GetSceneObjectInEditor(key)", &ResManager::GetSceneObjectInEditor)
        .About("Always nil: there is no editor.");
    c.Method("InstantiateObject(key)", &ResManager::InstantiateObject)
        .About("An instance of the template of the key, made here and now, whose load is released when it is "
               "destroyed; nil when it fails.");
    c.Method("InstantiateObjectAsyn(key, callback)", &ResManager::InstantiateObjectAsyn)
        .About(
            "Makes the same over the next frames, then calls callback with it, or with nil when it fails.");
    c.Method("UninstantiateObject(instance)", &ResManager::UninstantiateObject)
        .About("Destroys an instance that InstantiateObject made, and releases its load.");
    c.Method("LoadSceneAsync(key)", &ResManager::LoadSceneAsync)
        .About("Loads the scene of the content key over the next frames, sending the scripts "
               "\"evt_load_percent\" with {val, name = \"scene\", key}; refused, with an error logged, while "
               "a scene loads.");
    c.Method("LoadScene(key)", &ResManager::LoadScene)
        .About("Loads the scene of the content key here and now, or else the package's scene of that name; "
               "refused while a scene loads.");
    c.Method("IsLoadingScene()", &ResManager::IsLoadingScene)
        .About("Whether a scene load that LoadSceneAsync or LoadScene started is under way.");
    c.Method("LoadSceneAsyncOld(name)", &ResManager::LoadSceneAsyncOld)
        .About("Loads the package's scene of that name over the next frames, sending \"evt_load_percent\" as "
               "LoadSceneAsync does.");
    c.Method("UnloadSceneAsync(key)", &ResManager::UnloadSceneAsync).About("Does nothing.");
    c.Method("ReleaseHandles()", &ResManager::ReleaseHandles).About("Releases every load that it keeps.");
    // A default argument does not travel with a member pointer, so the false for nextFrame is
    // given again here.
    c.Method("ReleaseHandleByName(key, nextFrame)", &ResManager::ReleaseHandleByName, false)
        .About("Releases the load of the key now, or in the next frame when nextFrame is true; a key that it "
               "does not keep does nothing.");
    c.Method("Update()", &ResManager::Update)
        .About("Releases the loads that ReleaseHandleByName put off; the frame calls it.");
    c.Method("UnloadUnusedAssets()", &ResManager::UnloadUnusedAssets)
        .About("Unloads the assets that nothing holds any more.");
    c.Method("LoadBundle(path)", &ResManager::LoadBundle)
        .About("The bundle file at path, opened once and kept; nil when it cannot be read.");
}

ResManager& ResManager::Instance() {
    return Service<ResManager>();
}

// Unlike the other events, it has a blank after the name.
std::string ResManager::SceneProgressChunk(float fraction, std::string_view key) {
    // Doubled braces are how fmt writes a single one, here those of the Lua table. The key has no
    // quotes in the format because ChunkText supplies them.
    return fmt::format("nox.emit('evt_load_percent', {{val={}, name='scene', key={}}})",
                       ChunkNumber(fraction), ChunkText(key));
}

// An entry whose handle is no longer valid counts as absent, so the next load replaces it. The
// pointer leads into _handles: use it before anything changes the map.
const LoadHandle* ResManager::FindCached(std::string_view key) const {
    const auto cached = _handles.find(key);
    return cached != _handles.end() && cached->second.IsValid() ? &cached->second : nullptr;
}

const LoadHandle& ResManager::LoadIntoCache(std::string_view key, const Class& type) {
    // The right side is evaluated first, so an exception from Load leaves no entry behind. A load
    // that fails later does stay in the map, and the key is not tried again until it is released.
    LoadHandle& handle = _handles[std::string(key)] = Content::Instance().Load(std::string(key), type);
    handle.Wait();
    if (handle.Status() == LoadStatus::Failed)
        LogLoadError(key, handle.ErrorText());
    return handle;
}

void ResManager::LoadAsync(const std::string& key, const Class& type, OnLoaded onLoaded) {
    // A cached key is answered before a ScheduleManager is needed.
    if (const LoadHandle* cached = FindCached(key))
        return onLoaded(*cached);
    try {
        ScheduleManager::Instance().StartRoutine(LoadThenCache(key, type, std::move(onLoaded)));
    } catch (const Error& error) {
        LogLoadError("AssetAsynLoad " + key, error.what());
    }
}

void ResManager::Preload(const std::string& key, const Class& type, Callback<void(std::string_view)> onSuc) {
    if (FindCached(key))
        return onSuc(key);
    // The lambda captures nothing and gets all it needs as parameters, which are copied into the
    // routine's frame. Captures would live in `steps` itself, which is gone when Preload returns,
    // while the routine still runs.
    const auto steps = [](Routine load, std::string loadedKey,
                          Callback<void(std::string_view)> then) -> Routine {
        // When this resumes, a load that succeeded is already in the cache, so `then` can get the
        // asset by its key.
        co_await load;
        then(loadedKey);
    };
    ScheduleManager::Instance().StartRoutine(
        steps(LoadThenCache(key, type, [](const LoadHandle&) {}), key, std::move(onSuc)));
}

// The key is the routine's own copy, but `type` is kept by reference, so the class must outlive
// the load.
Routine ResManager::LoadThenCache(std::string key, const Class& type, OnLoaded onLoaded) {
    LoadHandle load = Content::Instance().Load(key, type);
    // Releases the load on each way out that has not cached it: when it failed, when another load
    // of the key came first, or when onLoaded threw. The exchange below empties `load`, which
    // leaves the guard nothing to release.
    const ScopeExit releaseUnlessCached([&load] { load.Release(); });
    while (!load.IsDone())
        co_await NextFrame();
    // Runs while the load is still held. It may load the same key itself, so the cache is looked
    // up again after it.
    onLoaded(load);
    // Unlike in LoadIntoCache, a failure is not cached, so the next request tries again.
    if (load.Status() == LoadStatus::Succeeded && !FindCached(key))
        _handles[key] = std::exchange(load, {});
}

void ResManager::PreLoadAllAssets() {
    // The handle does not go into _handles, so ReleaseHandles does not reach it.
    Content::Instance().Load<ObjectTemplate>("default").OnComplete([](const LoadHandle& load) {
        if (load.Status() != LoadStatus::Succeeded)
            return Log::Error("load error");
        Log::Info("预加载完成");
        LuaManager::Instance().Emit("evt_loadDefautlAssetsDone");
    });
}

std::shared_ptr<Sprite> ResManager::GetAtlasSprite(std::string_view atlasKey, std::string_view spriteName) {
    // The joined text is the cache key too: GetAtlasSprite("ui/Icons", "star") and
    // GetSprite("ui/Icons[star]") share one load, and ReleaseHandleByName needs that whole text.
    return GetSprite(JoinedKey{atlasKey, "[", spriteName, "]"});
}

std::shared_ptr<AudioClip> ResManager::GetSound(std::string_view key) {
    // The cache knows the clip by its full key: "bgm/main" is kept, and has to be released, as
    // "bgm/main.mp3".
    return AssetSynLoad<AudioClip>(JoinedKey{key, key.ends_with(".mp3") ? "" : ".mp3"});
}

SceneObject* ResManager::GetSceneObject(std::string_view key) {
    const std::string fullKey = WithSuffix(key, ".prefab");
    try {
        const LoadHandle load = Content::Instance().Load<ObjectTemplate>(fullKey);
        SceneObject& copy = Instances::MakeUntracked(load);
        // The copy is untracked, so it carries its own handle in this component.
        copy.AddComponent<HandleCleanup>().handle = load;
        return &copy;
    } catch (const std::exception& error) {
        LogLoadError("GetSceneObject " + fullKey, error.what());
        return nullptr;
    }
}

SceneObject* ResManager::InstantiateObject(const std::string& key) {
    return MakeInstance(Content::Instance().Load<ObjectTemplate>(key), "InstantiateObject");
}

void ResManager::InstantiateObjectAsyn(const std::string& key, Callback<void(SceneObject*)> callback) {
    // Waits on the handle itself and not on a routine of the ScheduleManager. The callback is
    // called after a failure too, since MakeInstance then gives null.
    Content::Instance().Load<ObjectTemplate>(key).OnComplete(
        [callback](const LoadHandle& load) { callback(MakeInstance(load, "InstantiateObjectAsyn")); });
}

void ResManager::UninstantiateObject(SceneObject* instance) {
    Instances::Instance().Release(instance);
}

void ResManager::LoadSceneAsync(const std::string& key) {
    if (_isLoadingScene)
        return Log::Error("LoadSceneAsync is loading {} when load {}", _curSceneName, key);
    _curSceneName = key;
    try {
        // The routine raises _isLoadingScene itself, so one that cannot be started leaves no flag
        // set, and the key goes to LuaManager instead.
        ScheduleManager::Instance().StartRoutine(LoadSceneSteps(key));
    } catch (const Error& error) {
        Log::Error("LoadSceneAsync fail {}", error.what());
        LuaManager::LoadSceneAsync(key);
    }
}

Routine ResManager::LoadSceneSteps(std::string key) {
    _isLoadingScene = true;
    // Clears the flag on each way out, the early co_return and exceptions included; left set, it
    // would make later scene loads refuse.
    const ScopeExit clearFlag([this] { _isLoadingScene = false; });
    const std::shared_ptr<SceneLoad> load = SceneLoader::Instance().LoadByKeyAsync(key);
    // An error known at the start ends here, without any progress event. One that comes up during
    // the load is handled below, after ReportProgress has sent its final 1.
    if (!load->error.empty()) {
        Log::Error("场景加载异常: {}", load->error);
        co_return;
    }
    co_await ReportProgress(load, key);
    if (!load->error.empty()) {
        Log::Error("Failed to load scene at address: ");
        LogLoadError(key, load->error);
    }
}

void ResManager::LoadScene(const std::string& key) {
    if (_isLoadingScene)
        return Log::Info("[ResManager] LoadScene {} fail! Now is loading scene {}", key, _curSceneName);
    _curSceneName = key;
    _isLoadingScene = true;
    const ScopeExit clearFlag([this] { _isLoadingScene = false; });
    // The content is tried first. An Error there is logged only when a catalog has the key, but in
    // either case the same text is then tried as the name of a package's scene.
    try {
        return SceneLoader::LoadByKey(key);
    } catch (const Error& error) {
        // An unknown key is how scripts ask for a scene of the package.
        if (!Catalogs::Instance().Find(key).empty())
            LogLoadError(key, error.what());
    }
    // Stands outside the try, so an exception from here reaches the caller; the guard clears the
    // flag all the same.
    SceneLoader::Load(key);
}

void ResManager::LoadSceneAsyncOld(const std::string& name) {
    ScheduleManager::Instance().StartRoutine(LoadPackageScene(name));
}

void ResManager::ReleaseHandles() {
    // The map is emptied before the first Release, so whatever a release sets off finds an empty
    // cache and cannot disturb the loop.
    for (const auto& [key, handle] : std::exchange(_handles, {}))
        handle.Release();
}

void ResManager::ReleaseHandleByName(const std::string& key, bool nextFrame) {
    // This also covers a key that was queued twice: the first release takes the entry out, and the
    // second finds nothing.
    if (!_handles.contains(key))
        return;
    if (nextFrame)
        _releaseNames.push_back(key);
    else
        _handles.extract(key).mapped().Release();
}

void ResManager::Update() {
    // The queue is swapped out first, so a name added during the loop waits for the next Update.
    // nextFrame is left at false, so each call releases at once and does not queue the key again.
    for (const std::string& key : std::exchange(_releaseNames, {}))
        ReleaseHandleByName(key);
}

void ResManager::UnloadUnusedAssets() {
    Content::Instance().UnloadUnused();
}

std::shared_ptr<Bundle> ResManager::LoadBundle(const std::string& path) {
    // A new path starts with a null entry. When the file cannot be opened the null stays, and
    // later calls give it back without another try.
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
