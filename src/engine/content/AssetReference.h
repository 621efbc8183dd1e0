#pragma once

#include "engine/reflect/Described.h"

#include <string>

namespace nox {

class JsonValue;
class References;

/// A field that names an asset without loading it. A file writes it as {"asset": KEY}, like one that does.
struct AssetReference {
    void Read(const JsonValue& json, References& references);

    bool operator==(const AssetReference&) const = default;

    /// Empty when it names none.
    std::string key;
};

NOX_DESCRIBED(AssetReference);

} // namespace nox
