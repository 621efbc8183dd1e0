#pragma once

#include "engine/scene/SceneObject.h"

namespace nox {

/// Methods that scripts find on every scene object. They move it without making a vector first.
struct NoxEx {
    static void SetPosition(SceneObject& o, float x, float y, float z) {
        o.GetTransform().SetPosition({x, y, z});
    }
    static void SetLocalPosition(SceneObject& o, float x, float y, float z) {
        o.GetTransform().SetLocalPosition({x, y, z});
    }
};

NOX_DESCRIBED(NoxEx);

} // namespace nox
