#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Scene.h"

#include <functional>

// Scene files to dormant trees. A fault in a file is an `Error` that names the file and the place.

namespace nox {

/// Answers {"asset": KEY}: the asset as the wanted class. Throws when there is none.
using AssetSource = std::function<std::shared_ptr<Object>(const std::string& key, const Class& wanted)>;

/// Reads a ".scene" file.
Scene::Objects ReadScene(const JsonValue& file, const AssetSource& assets);

/// Reads a ".prefab" file.
std::shared_ptr<ObjectTemplate> ReadTemplate(const JsonValue& file, const AssetSource& assets);

} // namespace nox
