/*
 * Places the hole of a mask by writing its centre and size to the material of the image. The base
 * Guide finds the target's place on the mask's canvas, moves the touch area there and shows the
 * centre or starts a move; each shape then adds its own size. GuideScaled builds on Guide and
 * starts a second timer for the size. OnUpdate advances both timers independently, so the hole can
 * move and shrink at different speeds.
 */
#include "ui/GuideShapes.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/reflect/ClassBuilder.h"
#include "util/Utils.h"

namespace nox::Module::Guide {
namespace {

/// The size of an area that lets every touch through.
constexpr float ALL_OVER = 6000;

// Each axis is treated on its own: with a replacement of 6000, (0, 50) becomes (6000, 50).
Vector2 WithZerosAs(float replacement, Vector2 size) {
    return {size.x == 0 ? replacement : size.x, size.y == 0 ? replacement : size.y};
}

/// A timer that runs from 0 to 1 in `duration`, one frame on.
float Advanced(float timer, float duration) {
    // With a duration of 2 s, a frame of 0.5 s takes the timer from 0 to 0.25. A duration of zero
    // or less finishes in one step and avoids the division.
    return duration > 0 ? Clamp01(timer + Time::Delta() / duration) : 1;
}

} // namespace

NOX_DESCRIBE(TranslateType, "Module.Guide.TranslateType") {
    c.About("How the tutorial's hole reaches its target: at once, or over time.");
    c.Enumerators({"Direct", "Slow"});
}

NOX_DESCRIBE(GuideBase, "Module.Guide.GuideBase") {
    c.About("Puts the hole of the mask image on its object over a target, through the image's material; it "
            "runs on game time.");
    c.Field("clickTarget", &GuideBase::clickTarget)
        .About("The area that lets touches through, which it moves onto the target.");
    c.Field("param1", &GuideBase::param1).About("The corner radius of a rectangle.");
    c.ReadOnly("target", &GuideBase::target)
        .About("The object that the hole is over; nil before the first Guide.");
    c.ReadOnly("Center", &GuideBase::Center).About("Where the hole is now.");
    c.Method("Guide(uiGo, target, translateType, time)", &GuideBase::Guide, TranslateType::Direct, 1.0f)
        .About("Moves the hole over the target, at once or over time seconds; uiGo is any object on the "
               "mask's canvas.");
    c.Method("Guide(uiGo, target, scale, time, translateType, moveTime)", &GuideBase::GuideScaled,
             TranslateType::Direct, 1.0f)
        .About("The same, the hole also going from scale times its size to its size in time seconds, and "
               "moving in moveTime.");
    c.Method("WorldToScreenPoint(uiGo, target, world)", &GuideBase::WorldToScreenPoint)
        .About("Where a world point, seen as the target is seen, lies on the canvas of uiGo.");
    c.Method("HandelClickTarget(center)", &GuideBase::HandelClickTarget)
        .About("Moves clickTarget to the point, in its parent's space.");
}

NOX_DESCRIBE(CircleGuide, "Module.Guide.CircleGuide") {
    c.About("A round hole of the tutorial's mask.");
    c.Field("r", &CircleGuide::r).About("Its radius.");
}

NOX_DESCRIBE(RectGuide, "Module.Guide.RectGuide") {
    c.About("A rectangular hole of the tutorial's mask, of the target's size.");
    c.ReadOnly("width", &RectGuide::width).About("Half the width of the hole.");
    c.ReadOnly("height", &RectGuide::height).About("Half the height of the hole.");
}

// The lookups that can throw come first, so a missing clickTarget, image, material or canvas
// leaves the current target and centre unchanged.
void GuideBase::Guide(SceneObject& uiGo, SceneObject& goal, TranslateType translateType, float time) {
    UiTransform& area = Required(UiTransform::Of(clickTarget.Get()), "clickTarget");
    const Image& mask = Required(GetSceneObject().GetComponent<Image>(), "an Image on its object");
    Required(mask.OwnMaterial(), "the image's material");
    const Vector2 point = WorldToScreenPoint(uiGo, goal, goal.GetTransform().Position());

    material = mask.OwnMaterial();
    target = goal;
    // Stores the new centre and keeps the old one, from which a slow move starts.
    const Vector3 previous = std::exchange(center, Vector3(point, 0));
    if (translateType == TranslateType::Slow) {
        startCenter = previous;
        centerTimer = 0;
        centerTime = time;
        isMoving = true;
    } else {
        ShowCenter(center);
    }
    const UiTransform* rectangle = UiTransform::Of(&goal);
    // The touch area jumps to the target at once, even when the hole is still on its way.
    area.SetAnchoredPosition(point);
    area.SetSizeDelta(WithZerosAs(ALL_OVER, rectangle ? rectangle->SizeDelta() : Vector2()));
}

Vector2 GuideBase::WorldToScreenPoint(SceneObject& uiGo, SceneObject& goal, Vector3 world) const {
    const Canvas& maskCanvas = Required(Canvas::Above(&uiGo), "a canvas above uiGo");
    // The point goes through screen space because the target and the mask may be on different
    // canvases with different cameras. If the screen point has no place on the mask's canvas, the
    // result is (0, 0).
    return maskCanvas.GetUiTransform()
        .ScreenToLocal(Utils::ScreenPointOf(goal, world), maskCanvas.EventCamera())
        .value_or(Vector2());
}

void GuideBase::HandelClickTarget(Vector3 point) {
    // Only the position changes; the area keeps the size from the last Guide.
    Required(UiTransform::Of(clickTarget.Get()), "clickTarget").SetAnchoredPosition(point);
}

// Callers store the scaled start size first, since the next OnUpdate already blends from it.
void GuideBase::StartScaling(float time) {
    scaleTimer = 0;
    scaleTime = time;
    isScaling = true;
}

void GuideBase::OnUpdate() {
    if (isScaling) {
        scaleTimer = Advanced(scaleTimer, scaleTime);
        // The flag is cleared before the last SetScaleAction, which still runs with a share of
        // exactly 1 and so ends on the full size.
        isScaling = scaleTimer < 1;
        SetScaleAction(scaleTimer);
    }
    if (isMoving) {
        centerTimer = Advanced(centerTimer, centerTime);
        isMoving = centerTimer < 1;
        // The last step shows center itself, so no rounding of the blend is left in the final
        // position.
        ShowCenter(isMoving ? Lerp(startCenter, center, centerTimer) : center);
    }
}

void CircleGuide::Guide(SceneObject& uiGo, SceneObject& goal, TranslateType translateType, float time) {
    GuideBase::Guide(uiGo, goal, translateType, time);
    // The base call has to come first, as it is what sets material.
    material->SetFloat("_Slider", r);
}

void CircleGuide::GuideScaled(SceneObject& uiGo, SceneObject& goal, float scale, float time,
                              TranslateType translateType, float moveTime) {
    // Guide writes the full radius, so the scaled start must be applied after it. With r at 50 and
    // scale at 3, scaleR is 150.
    Guide(uiGo, goal, translateType, moveTime);
    scaleR = r * scale;
    SetScaleAction(0);
    StartScaling(time);
}

void RectGuide::Guide(SceneObject& uiGo, SceneObject& goal, TranslateType translateType, float time) {
    GuideBase::Guide(uiGo, goal, translateType, time);
    const UiTransform* rectangle = UiTransform::Of(&goal);
    // The material takes half sizes: a target of 200 by 100 gives 100 and 50. The absolute value
    // covers a rectangle with a negative size, and an axis of zero, or a target without a
    // UiTransform, gets WIDE_OPEN.
    const Vector2 half =
        WithZerosAs(WIDE_OPEN, rectangle ? glm::abs(rectangle->GetRect().Size()) / 2.0f : Vector2());
    width = half.x;
    height = half.y;
    material->SetFloat("_SliderX", width);
    material->SetFloat("_SliderY", height);
    material->SetFloat("_Radius", static_cast<float>(param1));
}

void RectGuide::GuideScaled(SceneObject& uiGo, SceneObject& goal, float scale, float time,
                            TranslateType translateType, float moveTime) {
    // Guide must run first, because it sets the width and height that are multiplied here.
    Guide(uiGo, goal, translateType, moveTime);
    scaleWidth = width * scale;
    scaleHeight = height * scale;
    StartScaling(time);
}

// A share of 0 gives the scaled size and 1 the real one: from 300 to 100, a share of 0.25 gives
// 250.
void RectGuide::SetScaleAction(float share) {
    material->SetFloat("_SliderX", Lerp(scaleWidth, width, share));
    material->SetFloat("_SliderY", Lerp(scaleHeight, height, share));
}

} // namespace nox::Module::Guide
