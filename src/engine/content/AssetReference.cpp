/*
 * Describes a key that stands for an asset to scripts, and reads it from a scene file's JSON
 * without loading anything.
 */
#include "engine/content/AssetReference.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(AssetReference, "Engine.AssetReference") {
    c.About("The key of an asset, as a field that a scene file sets with {\"asset\": KEY}; copied when it "
            "crosses into or out of Lua.");
    c.Constructor("(key)", [](std::string key) {
         return AssetReference{std::move(key)};
     }).About("Makes one of the key.");
    c.Field("key", &AssetReference::key)
        .About("The asset's key: its path below content/, less the ending for .scene and .atlas.");
}

void AssetReference::Read(const JsonValue& json, References& /*references*/) {
    // Cleared first, so that a JSON null leaves a reference that names nothing, whatever it held
    // before.
    key.clear();
    if (json.IsNull())
        return;
    json.AllowOnly({"asset"});
    key = json["asset"].AsText();
}

} // namespace nox
