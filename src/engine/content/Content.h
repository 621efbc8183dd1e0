#pragma once

#include "engine/content/AssetKinds.h"
#include "engine/content/Bundle.h"
#include "engine/content/Catalog.h"
#include "engine/content/LoadHandle.h"

#include <unordered_set>

namespace nox {

class BundleSource;
class FileRead;

/// What `Content::LoadAll` gives.
class AssetList : public Object {
    NOX_CLASS(AssetList, Object);

public:
    std::vector<std::shared_ptr<Object>> assets;
};

/// Loads assets by key, through `Catalogs` and their bundles. While anything holds an asset, every load of
/// it gives that same object. Main thread only.
class Content {
public:
    static Content& Instance();

    /// Starts loading the asset of a key, or a label's first of the wanted class. Other threads read and
    /// decode, and it finishes in a later frame, or when it is waited for. Whatever goes wrong shows in the
    /// handle, and is not logged.
    LoadHandle Load(std::string key, const Class& wanted);

    template <class T>
    LoadHandle Load(std::string key) {
        return Load(std::move(key), ClassOf<T>());
    }

    /// The same for all of a label's assets that are of the wanted class. Having none is a failure.
    LoadHandle LoadAll(std::string key, const Class& wanted);

    /// Whether a load of the key would have nothing to read.
    bool IsLoaded(std::string_view key) const;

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
    friend class ReadAhead;

    /// Those of the key, or of the asset that it names a part of.
    static std::span<const Catalog::Entry> EntriesBehind(std::string_view key);

    LoadHandle Start(std::string key, std::function<std::shared_ptr<Object>()> work);
    std::shared_ptr<Object> FindLoaded(const Catalog::Entry& entry) const;
    std::shared_ptr<Object> GetEntry(const Catalog::Entry& entry);
    /// The one that some load is holding, or else a new one.
    std::shared_ptr<FileRead> ReadOf(const Catalog::Entry& entry);

    TextMap<std::shared_ptr<BundleSource>> _bundles;
    /// By bundle and file, so that an updated asset is never taken for the one it replaces.
    TextMap<std::weak_ptr<Object>> _loaded;
    TextMap<std::weak_ptr<FileRead>> _reads;
    /// The files whose references are being followed, to catch one that leads back to itself.
    std::unordered_set<std::string> _beingMade;
    std::unordered_set<std::shared_ptr<LoadHandle::Load>> _held;
};

} // namespace nox
