#pragma once

#include "engine/content/LoadHandle.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace nox {

/// Copies of templates, each of which keeps the load of its template until it is released. Main thread only.
class Instances {
public:
    static Instances& Instance();

    /// Waits for the load of a template, copies that into the scene and takes the load over. Throws when the
    /// load has failed or the copy has destroyed itself, and then releases the load.
    SceneObject& Make(const LoadHandle& load);
    /// The same, but a load that has given a copy stays the caller's.
    static SceneObject& MakeUntracked(const LoadHandle& load);

    /// Destroys an instance, unless it is dead already, and releases its load. Any other object is left
    /// alone.
    void Release(const Handle<SceneObject>& instance);

private:
    struct Entry {
        /// Keeps the key from being used again.
        Handle<SceneObject> instance;
        LoadHandle load;
    };

    std::unordered_map<const void*, Entry> _entries;
};

} // namespace nox
