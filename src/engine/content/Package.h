#pragma once

#include "engine/content/Catalog.h"
#include "engine/reflect/Object.h"

#include <map>
#include <optional>
#include <string>

namespace nox {

/// A game's "game.json".
struct GameManifest {
    /// Throws an `Error` that names the file when it is missing or unsound.
    static GameManifest Read(const std::string& gameFolder);

    std::string identifier;
    std::string version;
    std::string firstScene;
    bool encipherScripts = false;
    /// The most bytes that the scripts' Lua state may take; none means the host's default.
    std::optional<size_t> scriptMemoryLimit;
    Catalog::Labels labels;
    /// The number of the sub-package, by top folder of the content.
    std::map<std::string, int> subPackageOf;
};

/// The layout of a packed game, below its folder.
struct PackageLayout {
    static constexpr const char* MANIFEST = "/game.json";
    static constexpr const char* SCENES = "/scenes";
    static constexpr const char* RESOURCES = "/resources";
    static constexpr const char* CONTENT = "/content";
    static constexpr const char* CATALOG = "/content/catalog.json";
    static constexpr const char* BUNDLES = "/content/Android";
};

/// The built-in resources of the running game: files outside the catalog, named without their ending.
class Resources {
public:
    /// The first of that name that is of the wanted class, or null. A file that is damaged throws.
    static std::shared_ptr<Object> Load(const std::string& name, const Class& wanted);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(Load(name, ClassOf<T>()));
    }
};

} // namespace nox
