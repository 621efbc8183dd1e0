#pragma once

#include "engine/content/Content.h"
#include "engine/lua/Callback.h"

namespace nox {

/// A base for loaders that hold one load of one key, outside the cache of `ResManager`, until `Release`. A
/// synchronous load takes the place of the load before it. Main thread only.
class BaseLoader {
public:
    explicit BaseLoader(std::string key) : name(std::move(key)) {}
    virtual ~BaseLoader() = default;
    BaseLoader(const BaseLoader&) = delete;
    BaseLoader& operator=(const BaseLoader&) = delete;

    /// Calls back with the asset or null, when the load that is held, or else a new one, has finished.
    template <class T>
    void Load(Callback<void(std::shared_ptr<T>)> onComplete) {
        LoadThen(ClassOf<T>(), [onComplete](const LoadHandle& load) { onComplete(load.Result<T>()); });
    }

    template <class T>
    std::shared_ptr<T> Load() {
        return Finish(Content::Instance().Load<T>(name)).template Result<T>();
    }

    /// All the assets of a label that are a T; none when the load fails.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> Loads() {
        const auto list =
            Finish(Content::Instance().LoadAll(name, ClassOf<T>())).template Result<AssetList>();
        if (!list)
            return std::nullopt;
        std::vector<std::shared_ptr<T>> assets;
        for (const std::shared_ptr<Object>& asset : list->assets)
            assets.push_back(std::static_pointer_cast<T>(asset));
        return assets;
    }

    virtual void Release();

protected:
    const std::string name;
    LoadHandle handle;
    /// Whether a load is held.
    bool isLoad = false;

private:
    void LoadThen(const Class& type, const std::function<void(const LoadHandle&)>& onComplete);
    /// Waits for the load, and holds it.
    const LoadHandle& Finish(const LoadHandle& load);
};

} // namespace nox
