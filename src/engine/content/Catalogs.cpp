/*
 * Keeps an ordered list of parsed catalogs and answers key and bundle lookups by walking it from
 * the front, so an earlier catalog wins over a later one. An update takes three steps:
 * CheckForUpdates compares hash files with the hashes in memory, ReadUpdates parses the changed
 * catalogs, and Add puts each one in place. The first two resolve locations on the calling thread
 * and return a closure that owns what it needs, so the slow reading can happen elsewhere without
 * touching the list.
 */
#include "engine/content/Catalogs.h"

#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/content/BundleSource.h"

#include <algorithm>

namespace nox {
namespace {

LocatedFile Locate(Location::Kind kind, const std::string& internalId) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole id becomes the
    // file name; "a/b.json" gives "b.json".
    return Locations::Instance().Resolve({kind, internalId.substr(internalId.rfind('/') + 1), internalId});
}

LocatedFile LocateData(const std::string& id) {
    return Locate(Location::Kind::CatalogData, id + Catalog::DATA_ENDING);
}

LocatedFile LocateHash(const std::string& id) {
    return Locate(Location::Kind::CatalogHash, id + Catalog::HASH_ENDING);
}

std::shared_ptr<const Locator> ReadLocator(const std::string& id, const LocatedFile& file) {
    const std::string text = file.Read();
    return std::make_shared<const Locator>(Locator{id, Sha256(text), Catalog::Parse(text, file.address)});
}

// The hash file plays no part here: it and the catalog cannot be replaced in one step, so after a kill the
// two may differ, and the catalog alone says which content is installed.
std::shared_ptr<const Locator> TryReadUpdatable(const std::string& id) {
    try {
        const LocatedFile file = LocateData(id);
        // A path with no file gives null without a warning. A web address never counts as missing,
        // so its failed download throws in `Read` and ends in the catch below.
        return file.IsMissing() ? nullptr : ReadLocator(id, file);
    } catch (const Error& error) {
        Log::Warning("the game starts with the catalog that it shipped with: {}", error.what());
        return nullptr;
    }
}

} // namespace

Catalogs& Catalogs::Instance() {
    return Service<Catalogs>();
}

std::shared_ptr<const Locator> Catalogs::Initialize(const std::string& shippedCatalog,
                                                    std::string bundleFolder, const std::string& id) {
    auto locator = id.empty() ? nullptr : TryReadUpdatable(id);
    // The shipped catalog is read under the updatable id too, so CheckForUpdates still asks for
    // its hash file and Add can replace it. Errors are not caught here, as nothing is left to fall
    // back on.
    if (!locator)
        locator = ReadLocator(id, Locate(Location::Kind::CatalogData, shippedCatalog));
    _locators = {locator};
    _bundleFolder = std::move(bundleFolder);
    return locator;
}

void Catalogs::Add(std::shared_ptr<const Locator> locator) {
    // Replacing in place keeps the catalog's rank in the search order.
    const auto same = std::ranges::find(_locators, locator->id, &Locator::id);
    if (same == _locators.end())
        _locators.push_back(std::move(locator));
    else
        *same = std::move(locator);
}

std::function<std::vector<std::string>()> Catalogs::CheckForUpdates() const {
    std::vector<std::pair<std::shared_ptr<const Locator>, LocatedFile>> hashes;
    for (const auto& locator : _locators) {
        // Resolving starts a web request at once, so the downloads are under way before the
        // closure runs. Storing the locator itself keeps its hash readable even if the catalog is
        // replaced meanwhile.
        if (!locator->id.empty())
            hashes.emplace_back(locator, LocateHash(locator->id));
    }
    return [hashes = std::move(hashes)] {
        std::vector<std::string> ids;
        for (const auto& [locator, hash] : hashes) {
            if (!hash.IsMissing() && hash.Read() != locator->hash)
                ids.push_back(locator->id);
        }
        return ids;
    };
}

std::function<Locators()> Catalogs::ReadUpdates(const std::vector<std::string>& ids) {
    std::vector<std::tuple<std::string, LocatedFile, LocatedFile>> updates;
    for (const std::string& id : ids)
        updates.emplace_back(id, LocateData(id), LocateHash(id));
    return [updates = std::move(updates)] {
        Locators locators;
        for (const auto& [id, data, hash] : updates) {
            // One mismatch throws away the whole batch, so the caller never gets part of an
            // update.
            if (locators.emplace_back(ReadLocator(id, data))->hash != hash.Read())
                throw Error("{} does not match its hash", data.address);
        }
        return locators;
    };
}

std::span<const Catalog::Entry> Catalogs::Find(std::string_view key) const {
    for (const auto& locator : _locators) {
        // Entries are not merged across catalogs: the first one with any entry for a label
        // supplies all of them.
        if (const auto entries = locator->catalog.Find(key); !entries.empty())
            return entries;
    }
    return {};
}

std::shared_ptr<BundleSource> Catalogs::LocateBundle(const std::string& name) const {
    const std::string fileName = IsWebAddress(_bundleFolder) ? EscapeUrlPath(name) : name;
    return std::make_shared<BundleSource>(
        Locations::Instance().Resolve({Location::Kind::Bundle, name, _bundleFolder + '/' + fileName}),
        DigestOf(name));
}

// Searches in the same order as Find. A bundle that no catalog lists gets an empty digest, not an
// error.
std::string Catalogs::DigestOf(const std::string& bundleName) const {
    for (const auto& locator : _locators) {
        for (const Catalog::BundleInfo& bundle : locator->catalog.Bundles()) {
            if (bundle.name == bundleName)
                return bundle.sha256;
        }
    }
    return "";
}

} // namespace nox
