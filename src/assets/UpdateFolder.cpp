/*
 * Keeps downloads apart from the files in use, checks them against their hashes, and then moves
 * them over. MoveInto compares no digests, so CheckCatalog and CheckBundles have to come before
 * it.
 */
#include "assets/UpdateFolder.h"

#include "assets/AddrDef.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Background.h"
#include "shell/FileUtils.h"

namespace nox {

std::string UpdateFolder::PathOf(const std::string& key) const {
    // The added slashes let one search find ".." as a whole part anywhere: "a/.." becomes "/a/../"
    // and is refused, while "a..b" passes. A zero byte would cut the path short in system calls.
    if (key.starts_with('/') || ('/' + key + '/').find("/../") != key.npos || key.find('\0') != key.npos ||
        key.ends_with(PARTIAL_FILE_SUFFIX))
        throw Error("\"{}\" cannot be the name of a download", key);
    return _path + '/' + key;
}

std::optional<Catalog> UpdateFolder::CheckCatalog() const {
    const std::string data = PathOf(AddrDef::CatalogData());
    const std::string hash = PathOf(AddrDef::CatalogHash());
    // One file without the other goes on, fails below, and is deleted.
    if (!IsFile(data) && !IsFile(hash))
        return std::nullopt;
    try {
        const std::string text = ReadWholeFile(data);
        if (Sha256(text) != ReadWholeFile(hash))
            throw Error("{} does not match its hash", data);
        return Catalog::Parse(text, data);
    } catch (const Error&) {
        DeleteCatalog();
        throw;
    }
}

// The digests are taken by value because the routine still needs them after its caller has moved
// on.
Routine UpdateFolder::CheckBundles(Digests digests) const {
    for (const auto& bundle : digests) {
        const std::string path = PathOf(bundle.first);
        if (!IsFile(path))
            continue;
        const std::string digest = co_await InBackground(Sha256OfFile, path);
        if (digest != bundle.second) {
            FileUtils::DeleteFile(path);
            throw Error("{} does not match its digest", path);
        }
    }
}

void UpdateFolder::MoveInto(const std::string& target) const {
    FileUtils::CreateDirectory(target);
    if (!IsFolder(_path))
        throw ArgumentError("there is no folder {}", _path);
    std::vector<std::string> files = ListFiles(_path);
    // PathOf throws for these names, so one left in the list would break off the move halfway.
    std::erase_if(files, [](const std::string& file) { return file.ends_with(PARTIAL_FILE_SUFFIX); });
    // Each is taken out and put at the end, so data, hash, x becomes x, hash, data.
    for (const std::string& last : {AddrDef::CatalogHash(), AddrDef::CatalogData()}) {
        if (std::erase(files, last) > 0)
            files.push_back(last);
    }
    for (const std::string& file : files) {
        FileUtils::CreateFileDirectory(target + '/' + file);
        MoveFile(PathOf(file), target + '/' + file);
    }
    Delete();
}

void UpdateFolder::DeleteCatalog() const {
    FileUtils::DeleteFile(PathOf(AddrDef::CatalogData()));
    FileUtils::DeleteFile(PathOf(AddrDef::CatalogHash()));
}

void UpdateFolder::Delete() const {
    Guarded([this] {
        // First, so that a kill never leaves a catalog without its bundles.
        DeleteCatalog();
        FileUtils::DeleteDirectory(_path);
    });
}

} // namespace nox
