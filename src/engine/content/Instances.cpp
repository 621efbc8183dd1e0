/*
 * Copies loaded templates into the scene; Make also records each copy with its load, so that
 * Release can end both. If copying fails, the load is released before the error travels on, so the
 * caller has nothing to clean up.
 */
#include "engine/content/Instances.h"

#include "engine/base/Error.h"
#include "engine/base/Services.h"

namespace nox {

Instances& Instances::Instance() {
    return Service<Instances>();
}

SceneObject& Instances::Make(const LoadHandle& load) {
    const Handle<SceneObject> instance = MakeUntracked(load);
    _entries[instance.Identity()] = {instance, load};
    return *instance;
}

SceneObject& Instances::MakeUntracked(const LoadHandle& load) {
    try {
        load.Wait();
        const auto original = load.Result<ObjectTemplate>();
        if (!original)
            throw Error(load.ErrorText());
        SceneObject& copy = SceneObject::Instantiate(*original);
        if (!copy.IsAlive())
            throw Error("{} destroyed itself as it was made", copy.name);
        return copy;
    } catch (const std::exception&) {
        load.Release();
        throw;
    }
}

void Instances::Release(const Handle<SceneObject>& instance) {
    // Taking the entry out before destroying the copy means that a repeated Release finds nothing.
    if (const auto entry = _entries.extract(instance.Identity())) {
        SceneObject::Destroy(entry.mapped().instance.Get());
        entry.mapped().load.Release();
    }
}

} // namespace nox
