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

Vector2 WithZerosAs(float replacement, Vector2 size) {
    return {size.x == 0 ? replacement : size.x, size.y == 0 ? replacement : size.y};
}

/// A timer that runs from 0 to 1 in `duration`, one frame on.
float Advanced(float timer, float duration) {
    return duration > 0 ? Clamp01(timer + Time::Delta() / duration) : 1;
}

} // namespace

NOX_DESCRIBE(TranslateType, "Module.Guide.TranslateType") {
    c.Enumerators({"Direct", "Slow"});
}

NOX_DESCRIBE(GuideBase, "Module.Guide.GuideBase") {
    c.Field("clickTarget", &GuideBase::clickTarget);
    c.Field("param1", &GuideBase::param1);
    c.ReadOnly("target", &GuideBase::target);
    c.ReadOnly("Center", &GuideBase::Center);
    c.Method("Guide(uiGo, target, translateType, time)", &GuideBase::Guide, TranslateType::Direct, 1.0f);
    c.Method("Guide(uiGo, target, scale, time, translateType, moveTime)", &GuideBase::GuideScaled,
             TranslateType::Direct, 1.0f);
    c.Method("WorldToScreenPoint(uiGo, target, world)", &GuideBase::WorldToScreenPoint);
    c.Method("HandelClickTarget(center)", &GuideBase::HandelClickTarget);
}

NOX_DESCRIBE(CircleGuide, "Module.Guide.CircleGuide") {
    c.Field("r", &CircleGuide::r);
}

NOX_DESCRIBE(RectGuide, "Module.Guide.RectGuide") {
    c.ReadOnly("width", &RectGuide::width);
    c.ReadOnly("height", &RectGuide::height);
}

void GuideBase::Guide(SceneObject& uiGo, SceneObject& goal, TranslateType translateType, float time) {
    UiTransform& area = Required(UiTransform::Of(clickTarget.Get()), "clickTarget");
    const Image& mask = Required(GetSceneObject().GetComponent<Image>(), "an Image on its object");
    Required(mask.OwnMaterial(), "the image's material");
    const Vector2 point = WorldToScreenPoint(uiGo, goal, goal.GetTransform().Position());

    material = mask.OwnMaterial();
    target = goal;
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
    area.SetAnchoredPosition(point);
    area.SetSizeDelta(WithZerosAs(ALL_OVER, rectangle ? rectangle->SizeDelta() : Vector2()));
}

Vector2 GuideBase::WorldToScreenPoint(SceneObject& uiGo, SceneObject& goal, Vector3 world) const {
    const Canvas& maskCanvas = Required(Canvas::Above(&uiGo), "a canvas above uiGo");
    return maskCanvas.GetUiTransform()
        .ScreenToLocal(Utils::ScreenPointOf(goal, world), maskCanvas.EventCamera())
        .value_or(Vector2());
}

void GuideBase::HandelClickTarget(Vector3 point) {
    Required(UiTransform::Of(clickTarget.Get()), "clickTarget").SetAnchoredPosition(point);
}

void GuideBase::StartScaling(float time) {
    scaleTimer = 0;
    scaleTime = time;
    isScaling = true;
}

void GuideBase::OnUpdate() {
    if (isScaling) {
        scaleTimer = Advanced(scaleTimer, scaleTime);
        isScaling = scaleTimer < 1;
        SetScaleAction(scaleTimer);
    }
    if (isMoving) {
        centerTimer = Advanced(centerTimer, centerTime);
        isMoving = centerTimer < 1;
        ShowCenter(isMoving ? Lerp(startCenter, center, centerTimer) : center);
    }
}

void CircleGuide::Guide(SceneObject& uiGo, SceneObject& goal, TranslateType translateType, float time) {
    GuideBase::Guide(uiGo, goal, translateType, time);
    material->SetFloat("_Slider", r);
}

void CircleGuide::GuideScaled(SceneObject& uiGo, SceneObject& goal, float scale, float time,
                              TranslateType translateType, float moveTime) {
    Guide(uiGo, goal, translateType, moveTime);
    scaleR = r * scale;
    SetScaleAction(0);
    StartScaling(time);
}

void RectGuide::Guide(SceneObject& uiGo, SceneObject& goal, TranslateType translateType, float time) {
    GuideBase::Guide(uiGo, goal, translateType, time);
    const UiTransform* rectangle = UiTransform::Of(&goal);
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
    Guide(uiGo, goal, translateType, moveTime);
    scaleWidth = width * scale;
    scaleHeight = height * scale;
    StartScaling(time);
}

void RectGuide::SetScaleAction(float share) {
    material->SetFloat("_SliderX", Lerp(scaleWidth, width, share));
    material->SetFloat("_SliderY", Lerp(scaleHeight, height, share));
}

} // namespace nox::Module::Guide
