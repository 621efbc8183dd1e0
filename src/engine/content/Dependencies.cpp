/*
 * Collects the keys of other assets from a file's JSON. Each lister recurses by way of ListWithin,
 * which hands every child back to the lister it was given, and Dependencies picks the lister by
 * file ending.
 */
#include "engine/content/Dependencies.h"

#include "engine/base/Services.h"

#include <filesystem>

namespace nox {
namespace {

void ListWithin(const JsonValue& json, KeyLister list, std::vector<std::string>& keys) {
    if (json.IsArray()) {
        for (const JsonValue& element : json.Elements())
            list(element, keys);
    } else if (json.IsObject()) {
        for (const auto& [name, member] : json.Members())
            list(member, keys);
    }
}

} // namespace

void ListAssetReferences(const JsonValue& json, std::vector<std::string>& keys) {
    // An "asset" member ends the search of its object: {"asset": ["a", "b"], "x": {"asset": "c"}}
    // gives "a" and "b" but not "c".
    if (const auto key = json.IsObject() ? json.Find("asset") : std::nullopt)
        ListTexts(*key, keys);
    else
        ListWithin(json, ListAssetReferences, keys);
}

void ListTexts(const JsonValue& json, std::vector<std::string>& keys) {
    if (json.IsText())
        keys.push_back(json.AsText());
    else
        ListWithin(json, ListTexts, keys);
}

Dependencies& Dependencies::Instance() {
    return Service<Dependencies>();
}

KeyLister Dependencies::ListerFor(const std::string& path) const {
    // The ending includes its dot and is only the last one: "hero.part.json" is looked up as
    // ".json".
    const auto found = _listers.find(std::filesystem::path(path).extension().string());
    return found == _listers.end() ? nullptr : found->second;
}

} // namespace nox
