#pragma once

#include "engine/content/Bundle.h"
#include "engine/content/Catalog.h"

#include <functional>

namespace nox {

class BundleSource;

/// A catalog as it was read. It does not change, so any thread may read it.
struct Locator {
    /// Where its updates appear: with ".json" the internal id of the catalog, with ".hash" that of its hash.
    /// Empty for a catalog that is never updated.
    std::string id;
    /// The SHA-256 of the file that it was read from.
    std::string hash;
    Catalog catalog;
};

using Locators = std::vector<std::shared_ptr<const Locator>>;

/// The catalogs in use, which say where each key's asset is, and their updates. Every file is found through
/// `Locations`, and no copy of one is kept. Main thread only.
class Catalogs {
public:
    static Catalogs& Instance();

    /// Starts with the updatable catalog `id` when that can be read, and otherwise with the shipped one.
    /// Bundles are the files of their name in `bundleFolder`.
    std::shared_ptr<const Locator> Initialize(const std::string& shippedCatalog, std::string bundleFolder,
                                              const std::string& id = "");

    const Locators& InUse() const { return _locators; }
    void RemoveAll() { _locators.clear(); }
    /// Takes the place of the locator with the same id, if there is one.
    void Add(std::shared_ptr<const Locator> locator);

    // Each of these is made here and done on any thread, since it reads files that may be on the web.

    /// The ids of the catalogs whose hash file names another catalog than the one in use.
    std::function<std::vector<std::string>()> CheckForUpdates() const;
    /// Reads those catalogs anew, for `Add`. One that is unsound or does not match its hash file is an error.
    static std::function<Locators()> ReadUpdates(const std::vector<std::string>& ids);

    /// From the first catalog that has the key; good until the locators change.
    std::span<const Catalog::Entry> Find(std::string_view key) const;
    /// Starts the download of a bundle that is on the web.
    std::shared_ptr<BundleSource> LocateBundle(const std::string& name) const;

private:
    std::string DigestOf(const std::string& bundleName) const;

    Locators _locators;
    std::string _bundleFolder;
};

} // namespace nox
