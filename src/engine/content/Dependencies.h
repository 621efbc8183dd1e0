#pragma once

#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace nox {

/// Finds the keys that a JSON file may refer to. It runs on any thread.
using KeyLister = void (*)(const JsonValue& json, std::vector<std::string>& keys);

/// The keys written as {"asset": KEY}, at any depth.
void ListAssetReferences(const JsonValue& json, std::vector<std::string>& keys);
/// Every text at any depth, for files whose texts are nearly all keys.
void ListTexts(const JsonValue& json, std::vector<std::string>& keys);

/// Says, by ending, which files refer to other assets, so that those can be read ahead. One that is not
/// listed still loads, but on the main thread.
class Dependencies {
public:
    static Dependencies& Instance();

    void Add(std::string ending, KeyLister lister) { _listers[std::move(ending)] = lister; }

    /// Null for a file that refers to nothing.
    KeyLister ListerFor(const std::string& path) const;

private:
    TextMap<KeyLister> _listers;
};

} // namespace nox
