#pragma once

#include "engine/scene/SceneObject.h"

namespace nox::Module::Guide {

/// Tells the scripts of every swipe, anywhere and however short, that is more sideways than upright.
class GuideDragHelper : public Component {
    NOX_CLASS(GuideDragHelper, Component);

public:
    /// For the scripts.
    Handle<SceneObject> target;

private:
    void OnUpdate() override;

    Vector2 lastPos;
};

} // namespace nox::Module::Guide
