/*
 * Polls the input once a frame and turns a touch or a left click on a collider into an event.
 * OnUpdate filters out what the UI takes and passes the screen point to HitTest, which casts a ray
 * through mCamera and raises objClickEvent. Without an active camera the step does nothing.
 */
#include "ui/ClickPlayAnimation.h"

#include "engine/canvas/UiEvents.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(ClickPlayAnimation, "ClickPlayAnimation") {
    c.About("Raises an event when a touch or a left click that the UI does not take hits any collider.");
    c.Property("isPlayAnim", &ClickPlayAnimation::isPlayAnim)
        .About("True from a hit to the end of that frame.");
    c.Field("mCamera", &ClickPlayAnimation::mCamera)
        .About("The camera that rays are cast from; nil means the main one, taken on the first frame.");
    c.Field("objClickEvent", &ClickPlayAnimation::objClickEvent)
        .About("The event of a hit; listeners get no arguments.");
}

// With nothing selected, or with "PanelTouch" selected, the answer is false, so a pointer over the
// UI still reaches the colliders behind it.
bool ClickPlayAnimation::CheckCurrentUIMask() {
    const SceneObject* selected = UiEvents::Instance().Selected();
    return selected && selected->name != "PanelTouch";
}

void ClickPlayAnimation::OnStart() {
    if (!mCamera)
        mCamera = Camera::Main();
}

void ClickPlayAnimation::OnUpdate() {
    if (!mCamera || !mCamera->GetSceneObject().IsActiveInScene())
        return;
    const UiEvents& ui = UiEvents::Instance();
    const std::vector<Touch>& touches = Input::Instance().Touches();
    for (const Touch& touch : touches) {
        if (ui.IsPointerOverUi(touch.fingerId) && CheckCurrentUIMask())
            return;
        if (touches.front().phase == TouchPhase::Began || touches.front().phase == TouchPhase::Moved)
            HitTest(touch.position);
    }
    // The mouse is read only in a frame without touches.
    if (touches.empty()) {
        if (ui.IsPointerOverUi() && CheckCurrentUIMask())
            return;
        if (Input::Instance().PointerButton(MouseButton::Left).wentDown)
            HitTest(Input::Instance().PointerPosition());
    }
    isPlayAnim = false;
}

void ClickPlayAnimation::HitTest(Vector2 screenPoint) {
    if (mCamera && IsActiveAndEnabled() && RayHit::Cast(mCamera->ScreenToRay(screenPoint))) {
        // Set before the event is raised, so that listeners already see it as true.
        isPlayAnim = true;
        objClickEvent.Invoke();
    }
}

} // namespace nox
