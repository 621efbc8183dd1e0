/*
 * Turns a JSON catalog into a lookup from key to bundle entries, and back into JSON. Parsing
 * gathers bundles and labels, and the constructor then builds one table in which bundle names,
 * files and labels share a single set of keys.
 */
#include "engine/content/Catalog.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

namespace nox {

std::string Catalog::KeyOf(const std::string& file) {
    for (const std::string_view ending : {".scene", ".atlas"}) {
        // "maps/one.scene" becomes "maps/one". One ending at most is removed.
        if (file.ends_with(ending))
            return file.substr(0, file.size() - ending.size());
    }
    return file;
}

Catalog Catalog::Parse(std::string_view text, const std::string& fileName) {
    const JsonValue json = JsonValue::Parse(text, fileName);
    std::vector<BundleInfo> bundles;
    for (const JsonValue& bundle : json["bundles"].Elements()) {
        bundles.push_back(
            {bundle["name"].AsText(), bundle["sha256"].AsText(), {}, bundle["files"].AsTexts()});
        if (const auto subPackage = bundle.Find("subPackage"))
            bundles.back().subPackage = static_cast<int>(subPackage->AsInteger());
    }
    Labels labels;
    for (const auto& [label, keys] : json["labels"].Members())
        labels[label] = keys.AsTexts();
    // The constructor does not know the file's name, so its complaint is passed on through the
    // JSON value, which does.
    try {
        return {std::move(bundles), std::move(labels)};
    } catch (const ArgumentError& error) {
        json.Fail(error.what());
    }
}

Catalog::Catalog(std::vector<BundleInfo> bundles, Labels labels)
    : _bundles(std::move(bundles)), _labels(std::move(labels)) {
    for (const BundleInfo& bundle : _bundles) {
        // A bundle's name takes up a key but has no entries, so `Find` answers it like an unknown
        // key.
        AddKey(bundle.name, {});
        for (const std::string& file : bundle.files)
            AddKey(KeyOf(file), {{bundle.name, file}});
    }
    for (const auto& [label, keys] : _labels) {
        std::vector<Entry> entries;
        for (const std::string& key : keys) {
            // All files are in the table by now. A label may name neither another label, whichever
            // is added first, nor a bundle, whose entries are empty.
            if (_labels.contains(key) || Find(key).empty())
                throw ArgumentError("the label \"{}\" names \"{}\", which is no asset", label, key);
            entries.push_back(Find(key).front());
        }
        AddKey(label, std::move(entries));
    }
}

void Catalog::AddKey(const std::string& key, std::vector<Entry> entries) {
    // "a.scene" and "a.atlas" both have the key "a", so they cannot be in one catalog.
    if (!_entries.emplace(key, std::move(entries)).second)
        throw ArgumentError("two things have the key \"{}\"", key);
    _keys.push_back(key);
}

std::string Catalog::ToJson() const {
    auto bundles = nlohmann::ordered_json::array();
    for (const BundleInfo& bundle : _bundles) {
        bundles.push_back({{"name", bundle.name}, {"sha256", bundle.sha256}, {"files", bundle.files}});
        // Left out when unset, which `Parse` reads back as unset.
        if (bundle.subPackage)
            bundles.back()["subPackage"] = *bundle.subPackage;
    }
    return nlohmann::ordered_json{{"bundles", bundles}, {"labels", _labels}}.dump(1) + '\n';
}

std::span<const Catalog::Entry> Catalog::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::span<const Entry>() : found->second;
}

} // namespace nox
