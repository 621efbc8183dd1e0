#pragma once

namespace nox {

/// The names of the files on the update server.
struct AddrDef {
    static constexpr const char* fileListName = "0filelist.txt";
    /// Formatted with the number of the sub-package.
    static constexpr const char* fileListNameSub = "0filelist{0}.txt";
    /// With ".json" the catalog, with ".hash" its hash.
    static constexpr const char* catalogName = "catalog_0.8.8";
};

} // namespace nox
