#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace nox {

struct UiHit {
    Handle<SceneObject> object;
    /// Null for an overlay.
    Handle<Camera> camera;
};

/// The objects whose graphics a pointer at that screen point hits, from front to back. Main thread only.
std::vector<UiHit> RaycastUi(Vector2 screenPoint);

} // namespace nox
