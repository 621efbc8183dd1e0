#pragma once

#include "engine/content/AssetKinds.h"
#include "engine/content/Bundle.h"
#include "engine/content/Catalog.h"
#include "engine/content/LoadHandle.h"

#include <unordered_set>

namespace nox {

/// Loads assets by key, through `Catalogs` and their bundles. While anything holds an asset, every load of
/// it gives that same object. Main thread only.
class Content {
public:
    static Content& Instance();

    Content();

    /// Starts loading the asset of a key, or a label's first of the wanted class. It finishes in a later
    /// frame, or when it is waited for. Whatever goes wrong shows in the handle, and is not logged.
    LoadHandle Load(std::string key, const Class& wanted);

    template <class T>
    LoadHandle Load(std::string key) {
        return Load(std::move(key), ClassOf<T>());
    }

    /// The asset, here and now, for a caller that holds it itself. Throws when there is none.
    std::shared_ptr<Object> Get(const std::string& key, const Class& wanted);
    /// `Get`, for the readers of files.
    AssetSource Source();

    /// Forgets the assets that nothing holds any more, and closes the bundles.
    void UnloadUnused();

    /// The loads that have not been released.
    size_t LiveHandleCount() const { return _held.size(); }

private:
    friend class LoadHandle;

    std::shared_ptr<Object> GetEntry(const Catalog::Entry& entry);
    const Bundle& Open(const std::string& bundleName);

    TextMap<std::shared_ptr<Bundle>> _bundles;
    /// By bundle and file, so that an updated asset is never taken for the one it replaces.
    TextMap<std::weak_ptr<Object>> _loaded;
    /// The files whose references are being followed, to catch one that leads back to itself.
    std::unordered_set<std::string> _beingMade;
    std::unordered_set<std::shared_ptr<LoadHandle::Load>> _held;
    std::vector<LoadHandle> _running;
};

} // namespace nox
