#include "engine/content/AssetReference.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(AssetReference, "Engine.AssetReference") {
    c.Constructor("(key)", [](std::string key) { return AssetReference{std::move(key)}; });
    c.Field("key", &AssetReference::key);
}

void AssetReference::Read(const JsonValue& json, References& /*references*/) {
    key.clear();
    if (json.IsNull())
        return;
    json.AllowOnly({"asset"});
    key = json["asset"].AsText();
}

} // namespace nox
