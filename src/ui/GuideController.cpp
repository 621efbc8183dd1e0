#include "ui/GuideController.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Camera.h"

namespace nox::Module::Guide {
namespace {

TranslateType ToTranslateType(int number) {
    return number != 0 ? TranslateType::Slow : TranslateType::Direct;
}

} // namespace

NOX_DESCRIBE(GuideType, "Module.Guide.GuideType") {
    c.Enumerators({"Rect", "Circle"});
}

NOX_DESCRIBE(GuideController, "Module.Guide.GuideController") {
    using Self = GuideController;
    c.Field("clickTarget", &Self::clickTarget);
    c.Field("rectMat", &Self::rectMat);
    c.Field("circleMat", &Self::circleMat);
    c.ReadOnly("target", &Self::target);
    c.ReadOnly("guideType", &Self::guideType);
    c.ReadOnly("Center", &Self::Center);
    c.Method("Guide(uiGo, target, guideTypeInt, param1, translateTypeInt, time)", &Self::Guide, 0, 0, 1.0f);
    c.Method("Guide(uiGo, target, guideTypeInt, translateTypeInt, scale, time, moveTime)", &Self::GuideScaled,
             1.0f);
    c.Method("SetDark()", &Self::SetDark);
    c.Method("IsRaycastLocationValid(sp, eventCamera)", &Self::IsRaycastLocationValid);
}

void GuideController::Guide(SceneObject& uiGo, SceneObject& goal, int guideTypeInt, int param1,
                            int translateTypeInt, float time) {
    GuideBase& shape = SetState(goal, static_cast<GuideType>(guideTypeInt));
    shape.param1 = param1;
    shape.Guide(uiGo, goal, ToTranslateType(translateTypeInt), time);
}

void GuideController::GuideScaled(SceneObject& uiGo, SceneObject& goal, int guideTypeInt,
                                  int translateTypeInt, float scale, float time, float moveTime) {
    SetState(goal, static_cast<GuideType>(guideTypeInt))
        .GuideScaled(uiGo, goal, scale, time, ToTranslateType(translateTypeInt), moveTime);
}

void GuideController::SetDark() {
    CenterRectangle(0);
    rectMat->SetFloat("_Radius", 0);
}

Vector3 GuideController::Center() const {
    const auto found = guideDataDic.find(guideType);
    return found != guideDataDic.end() && found->second.guide ? found->second.guide->Center() : Vector3();
}

bool GuideController::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
    const UiTransform* area = UiTransform::Of(clickTarget.Get());
    return area && !area->ContainsScreenPoint(screenPoint, camera);
}

void GuideController::OnCreate() {
    mask = GetSceneObject().GetComponent<Image>();
    if (!mask)
        throw Error("mask 初始化失败!");
    if (!rectMat || !circleMat)
        throw Error("材质未赋值!");
    CenterRectangle(RectGuide::WIDE_OPEN);
    guideDataDic[GuideType::Rect] = {GetSceneObject().GetComponent<RectGuide>(), rectMat};
    guideDataDic[GuideType::Circle] = {GetSceneObject().GetComponent<CircleGuide>(), circleMat};
}

GuideBase& GuideController::SetState(SceneObject& goal, GuideType type) {
    if (guideDataDic.empty())
        throw Error("the mask {} has never been active, or could not be set up", GetSceneObject().Path());
    const auto found = guideDataDic.find(type);
    if (found == guideDataDic.end())
        throw ArgumentError("there is no guide type {}", static_cast<int>(type));
    GuideBase& shape = Required(found->second.guide, type == GuideType::Rect ? "a RectGuide on its object"
                                                                             : "a CircleGuide on its object");
    Required(mask, "mask").SetMaterial(found->second.mat);
    target = goal;
    guideType = type;
    return shape;
}

void GuideController::CenterRectangle(float halfSize) {
    Material& material = Required(rectMat, "rectMat");
    material.SetVector("_Center", {});
    material.SetFloat("_SliderX", halfSize);
    material.SetFloat("_SliderY", halfSize);
}

} // namespace nox::Module::Guide
