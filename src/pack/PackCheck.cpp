/*
 * Loads a packed game the way the engine would and lets the first failure throw. The catalog is
 * opened over the server's folder, and every file it lists goes through the check for its ending.
 * Files under resources and scenes are in no bundle, so they are listed from the game folder and
 * checked afterwards. The catalog has to be initialized before any content is fetched, since the
 * lookups go through it.
 */
#include "pack/PackCheck.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/content/Package.h"
#include "engine/content/SceneLoader.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/Application.h"
#include "scripting/LuaAsset.h"

namespace nox {
namespace {

template <class T>
std::shared_ptr<T> Get(const std::string& file) {
    // The cast is unchecked and relies on the same T being asked for by ClassOf.
    return std::static_pointer_cast<T>(Content::Instance().Get(Catalog::KeyOf(file), ClassOf<T>()));
}

void CheckScript(const std::string& file, LuaState& compiler) {
    std::optional<std::string> source = Get<LuaAsset>(file)->GetDecodeBytes();
    if (!source)
        throw Error("{}: it begins as an enciphered script does, but does not decipher under this build's "
                    "script key",
                    file);
    compiler.CheckSyntax({file, std::move(*source)});
}

void CheckContentFile(const std::string& file, LuaState& compiler) {
    // The result is dropped: the call is here for what it throws. It comes first so that files
    // with no further check below are covered too.
    AssetKinds::Instance().DecoderFor(file);
    if (file.ends_with(".lua"))
        CheckScript(file, compiler);
    else if (file.ends_with(".prefab"))
        Get<ObjectTemplate>(file);
    else if (file.ends_with(".atlas") || file.ends_with(".mat"))
        Get<Asset>(file);
    else if (file.ends_with(".scene"))
        ReadScene(Get<SceneAsset>(file)->json, Content::Instance().Source());
}

/// The host begins a game by requiring this module from the first search path.
constexpr std::string_view MAIN_MODULE = "src/main.lua";

} // namespace

void CheckPackedGame(const std::string& gameFolder, const std::string& serverFolder) {
    Application::Instance().packageFolder = gameFolder;
    // The server's folder has every bundle, those of the sub-packages too.
    const auto locator = Catalogs::Instance().Initialize(gameFolder + PackageLayout::CATALOG, serverFolder);

    // One Lua state serves for all the scripts.
    const auto compiler = std::make_shared<LuaState>();
    bool hasMain = false;
    for (const Catalog::BundleInfo& bundle : locator->catalog.Bundles()) {
        for (const std::string& file : bundle.files) {
            // Names in a bundle are relative to the content folder, so the main module appears as
            // "src/main.lua" without a prefix.
            CheckContentFile(file, *compiler);
            hasMain |= file == MAIN_MODULE;
        }
    }
    // A warning and not an error, so a pack without a main module still goes through.
    if (!hasMain)
        Log::Warning("there is no content/{}, so the game would stop as it starts: it begins by requiring "
                     "\"main\"",
                     MAIN_MODULE);
    for (const std::string& file : ListFiles(gameFolder + PackageLayout::RESOURCES))
        AssetKinds::Instance().DecoderFor("resources/" + file);
    for (const std::string& file : ListFiles(gameFolder + PackageLayout::SCENES)) {
        const std::string text = ReadWholeFile(gameFolder + PackageLayout::SCENES + '/' + file);
        // Parsed straight from the file, under a name that error messages can show, then read as
        // the bundled scenes are.
        ReadScene(JsonValue::Parse(text, "scenes/" + file), Content::Instance().Source());
    }
}

} // namespace nox
