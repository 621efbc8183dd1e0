/*
 * Registers the content classes and ties each file ending to the function that decodes it. A
 * decoder takes the file's bytes and returns an `AssetMaker`, which later makes the asset from a
 * given source.
 */
#include "engine/content/Register.h"

#include "engine/content/AssetKinds.h"
#include "engine/content/AssetReference.h"
#include "engine/content/Content.h"
#include "engine/content/Dependencies.h"
#include "engine/content/SceneLoader.h"
#include "engine/reflect/ClassRegistry.h"

namespace nox {
namespace {

AssetMaker DecodeText(AssetFile file) {
    return [asset = std::make_shared<TextAsset>(std::move(file.bytes))](const AssetSource&) { return asset; };
}

// Parses before the maker exists, so a damaged file fails here and not when the asset is made.
AssetMaker DecodeScene(AssetFile file) {
    return [json = JsonValue::Parse(file.bytes, file.path)](const AssetSource&) {
        return std::make_shared<SceneAsset>(json);
    };
}

AssetMaker DecodeTemplate(AssetFile file) {
    return [json = JsonValue::Parse(file.bytes, file.path)](const AssetSource& assets) {
        return ReadTemplate(json, assets);
    };
}

} // namespace

void RegisterContent(ClassRegistry& classes) {
    classes.Add<Asset, TextAsset, SceneAsset, SceneLoad, Bundle, AssetList, AssetReference>();

    AssetKinds& kinds = AssetKinds::Instance();
    for (const char* ending : {".txt", ".json", ".bytes"})
        kinds.Add(ending, DecodeText);
    kinds.Add(".scene", DecodeScene);
    kinds.Add(".prefab", DecodeTemplate);
    // Of the endings above, only these have their references listed; a .json counts as plain text.
    for (const char* ending : {".scene", ".prefab"})
        Dependencies::Instance().Add(ending, ListAssetReferences);
}

} // namespace nox
