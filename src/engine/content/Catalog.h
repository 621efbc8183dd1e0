#pragma once

#include "engine/base/Text.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nox {

/// Says which bundle holds the asset of each key. It does not change once made, so any thread may read it.
class Catalog {
public:
    struct BundleInfo {
        /// The file name, which ends with ".bundle".
        std::string name;
        std::string sha256;
        /// Set for a bundle that does not ship with the game.
        std::optional<int> subPackage;
        std::vector<std::string> files;
    };

    /// A file in a bundle.
    struct Entry {
        std::string bundle;
        std::string file;
    };

    /// The keys of assets, by the label that stands for them all.
    using Labels = std::map<std::string, std::vector<std::string>>;

    /// The endings of an updatable catalog's file, and of the file beside it that holds its SHA-256.
    static constexpr const char* DATA_ENDING = ".json";
    static constexpr const char* HASH_ENDING = ".hash";

    /// A file's key: its path, less the ending for scenes and atlases.
    static std::string KeyOf(const std::string& file);

    /// Throws an `Error` that names `fileName` when the text is no sound catalog.
    static Catalog Parse(std::string_view text, const std::string& fileName);

    /// Throws when two things share a key, or a label names no asset.
    Catalog(std::vector<BundleInfo> bundles, Labels labels);

    std::string ToJson() const;

    const std::vector<BundleInfo>& Bundles() const { return _bundles; }
    /// Those of the assets, the labels and the bundles themselves.
    const std::vector<std::string>& Keys() const { return _keys; }

    /// The one asset of a key, or all those of a label; none for any other key.
    std::span<const Entry> Find(std::string_view key) const;

private:
    void AddKey(const std::string& key, std::vector<Entry> entries);

    std::vector<BundleInfo> _bundles;
    Labels _labels;
    std::vector<std::string> _keys;
    TextMap<std::vector<Entry>> _entries;
};

} // namespace nox
