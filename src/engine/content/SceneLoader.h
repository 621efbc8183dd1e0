#pragma once

#include "engine/base/Json.h"
#include "engine/content/Asset.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <unordered_set>

namespace nox {

class ReadAhead;

/// A ".scene" file of the content.
class SceneAsset : public Asset {
    NOX_CLASS(SceneAsset, Asset);

public:
    explicit SceneAsset(JsonValue file) : json(std::move(file)) {}

    const JsonValue json;
};

/// A change of scene that is under way.
class SceneLoad : public Object {
    NOX_CLASS(SceneLoad, Object);

public:
    /// From 0 to 1.
    float progress = 0;
    bool isDone = false;
    /// Why it failed; empty unless it has.
    std::string error;
};

/// Changes scenes. The old scene goes only once the new one has been read without fault. Main thread only.
class SceneLoader {
public:
    static SceneLoader& Instance();

    /// Loads a scene of the package, by name. Throws when it is missing or damaged.
    static void Load(const std::string& name);

    /// The same over the next frames, while other threads read its assets. A missing scene throws here; a
    /// damaged one is logged later.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    /// Loads a scene of the content. Throws when it is missing or damaged.
    static void LoadByKey(const std::string& key);

    /// The same over the next frames, while other threads read it and its assets. Whatever goes wrong shows
    /// in the load, and is not logged. With an unknown key it has failed already.
    std::shared_ptr<SceneLoad> LoadByKeyAsync(const std::string& key);

private:
    struct Job {
        std::shared_ptr<SceneLoad> load;
        std::string name;
        bool isOfPackage = false;
        std::shared_ptr<ReadAhead> readAhead;
        std::optional<Scene::Objects> objects;
        /// Goes on with it, in a task of the main thread's `Mailbox`.
        std::function<void()> wake;
    };

    std::shared_ptr<SceneLoad> Begin(const std::shared_ptr<Job>& job);
    void Advance(Job& job);
    static void Step(Job& job);
    static void ReadOn(Job& job);

    std::unordered_set<std::shared_ptr<Job>> _jobs;
};

} // namespace nox
