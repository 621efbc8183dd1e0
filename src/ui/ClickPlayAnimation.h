#pragma once

#include "engine/reflect/Event.h"
#include "engine/render/Camera.h"

namespace nox {

/// Raises an event when a touch or a left click that the UI does not take hits any collider.
class ClickPlayAnimation : public Component {
    NOX_CLASS(ClickPlayAnimation, Component);

public:
    /// From a hit to the end of that frame's step.
    bool isPlayAnim = false;
    /// The main camera, unless it is set by the first frame.
    Handle<Camera> mCamera;
    Event<> objClickEvent;

private:
    /// Whether the UI takes the pointers that are over it.
    static bool CheckCurrentUIMask();

    void OnStart() override;
    void OnUpdate() override;

    void HitTest(Vector2 screenPoint);
};

} // namespace nox
