#pragma once

#include "engine/content/Catalog.h"
#include "engine/scene/Routine.h"

namespace nox {

/// A folder in which downloads wait until they have been checked and can be put to use. Any thread may use
/// it, except for the routine, which the object must outlive. A failure is an `Error`.
class UpdateFolder {
public:
    /// SHA-256 digests by bundle name.
    using Digests = std::map<std::string, std::string>;

    explicit UpdateFolder(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    /// Throws for a key that would lead out of the folder, or pass for an unfinished download.
    std::string PathOf(const std::string& key) const;

    /// The downloaded catalog, if there is one. Unless it is sound and matches its hash file, deletes both
    /// and throws.
    std::optional<Catalog> CheckCatalog() const;
    /// Checks those of the bundles that are here, at most one a frame. Deletes the first that fails, and
    /// throws.
    Routine CheckBundles(Digests digests) const;

    /// Moves the whole files into `target`, then deletes the folder. The catalog goes last: until it has, the
    /// target's old catalog and bundles are all there, and from then on the new ones.
    void MoveInto(const std::string& target) const;

    void DeleteCatalog() const;
    /// A failure is only logged.
    void Delete() const;

private:
    std::string _path;
};

} // namespace nox
