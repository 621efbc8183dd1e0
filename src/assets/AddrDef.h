#pragma once

#include "engine/content/Catalog.h"

namespace nox {

/// The names of the files on the update server.
struct AddrDef {
    static constexpr const char* fileListName = "0filelist.txt";
    /// Formatted with the number of the sub-package.
    static constexpr const char* fileListNameSub = "0filelist{0}.txt";
    /// With ".json" the catalog, with ".hash" its hash.
    static constexpr const char* catalogName = "catalog_0.8.8";
    static constexpr std::string_view bundleEnding = ".bundle";

    static std::string CatalogData() { return std::string(catalogName) + Catalog::DATA_ENDING; }
    static std::string CatalogHash() { return std::string(catalogName) + Catalog::HASH_ENDING; }
};

} // namespace nox
