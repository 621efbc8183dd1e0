/*
 * Directs the tutorial's mask by choosing between two shape components on the same object.
 * OnCreate pairs each shape with its material; a call to guide then goes through SetState, which
 * puts the material on the image and returns the shape that does the moving and scaling. The
 * controller also decides which touches the mask takes, by testing them against clickTarget.
 * OnCreate must have succeeded before the first guiding call.
 */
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
    c.About("The shape of the tutorial mask's hole.");
    c.Enumerators({"Rect", "Circle"});
}

NOX_DESCRIBE(GuideController, "Module.Guide.GuideController") {
    c.About("The tutorial's mask: the image on its object darkens the screen but for a hole over a target, "
            "and takes every touch but those inside clickTarget.");
    using Self = GuideController;
    c.Field("clickTarget", &Self::clickTarget)
        .About("The area that lets touches through, which follows the hole.");
    c.Field("rectMat", &Self::rectMat).About("The material of the mask for a rectangular hole.");
    c.Field("circleMat", &Self::circleMat).About("The material of the mask for a round hole.");
    c.ReadOnly("target", &Self::target)
        .About("The object that the hole is over; nil before the first Guide.");
    c.ReadOnly("guideType", &Self::guideType).About("The shape of the hole, a GuideType.");
    c.ReadOnly("Center", &Self::Center).About("Where the hole is now.");
    // The trailing values are the defaults of param1, translateTypeInt and time, in that order.
    c.Method("Guide(uiGo, target, guideTypeInt, param1, translateTypeInt, time)", &Self::Guide, 0, 0, 1.0f)
        .About("Moves a hole of the GuideType, GuideType.Rect or GuideType.Circle, over the target, whose "
               "corner "
               "radius is param1 (0 unless given); uiGo is any object on the mask's canvas. A TranslateType "
               "other "
               "than TranslateType.Direct, the default, moves it over time seconds (1 unless given).");
    c.Method("Guide(uiGo, target, guideTypeInt, translateTypeInt, scale, time, moveTime)", &Self::GuideScaled,
             1.0f)
        .About(
            "The same, the hole shrinking from scale times its size in time seconds and moving in moveTime.");
    c.Method("SetDark()", &Self::SetDark).About("Closes the hole, so that the whole screen is dark.");
    c.Method("IsRaycastLocationValid(sp, eventCamera)", &Self::IsRaycastLocationValid)
        .About("Whether a touch at the screen point is taken by the mask: false inside clickTarget.");
}

void GuideController::Guide(SceneObject& uiGo, SceneObject& goal, int guideTypeInt, int param1,
                            int translateTypeInt, float time) {
    // SetState comes first because the shape works on the material that the image has at that
    // moment. param1 must also be set before the shape's Guide, which writes it to the material as
    // the corner radius.
    GuideBase& shape = SetState(goal, static_cast<GuideType>(guideTypeInt));
    shape.param1 = param1;
    shape.Guide(uiGo, goal, ToTranslateType(translateTypeInt), time);
}

void GuideController::GuideScaled(SceneObject& uiGo, SceneObject& goal, int guideTypeInt,
                                  int translateTypeInt, float scale, float time, float moveTime) {
    // param1 is not touched here, so a rectangle keeps the corner radius of the last Guide call.
    SetState(goal, static_cast<GuideType>(guideTypeInt))
        .GuideScaled(uiGo, goal, scale, time, ToTranslateType(translateTypeInt), moveTime);
}

void GuideController::SetDark() {
    CenterRectangle(0);
    // CenterRectangle has already thrown if rectMat is null, so it has to come before this line.
    rectMat->SetFloat("_Radius", 0);
}

// Before the first guiding call this asks the rectangle, the initial guideType; without a shape to
// ask it gives the zero vector.
Vector3 GuideController::Center() const {
    const auto found = guideDataDic.find(guideType);
    return found != guideDataDic.end() && found->second.guide ? found->second.guide->Center() : Vector3();
}

bool GuideController::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
    const UiTransform* area = UiTransform::Of(clickTarget.Get());
    // Without a usable clickTarget the answer is false, so the mask takes no touches and what lies
    // below can still be used.
    return area && !area->ContainsScreenPoint(screenPoint, camera);
}

void GuideController::OnCreate() {
    mask = GetSceneObject().GetComponent<Image>();
    if (!mask)
        throw Error("mask 初始化失败!");
    if (!rectMat || !circleMat)
        throw Error("材质未赋值!");
    // Opens the rectangular hole wide, so that rectMat starts without the size that an earlier use
    // left in it.
    CenterRectangle(RectGuide::WIDE_OPEN);
    // The table is filled only after the checks above, so an empty one tells SetState that the
    // setup did not succeed. A missing shape component is not reported here, but when that shape
    // is first asked for.
    guideDataDic[GuideType::Rect] = {GetSceneObject().GetComponent<RectGuide>(), rectMat};
    guideDataDic[GuideType::Circle] = {GetSceneObject().GetComponent<CircleGuide>(), circleMat};
}

// Everything that can be missing is checked before the image, target and guideType change, so a
// call rejected by these checks leaves the previous guide in place.
GuideBase& GuideController::SetState(SceneObject& goal, GuideType type) {
    if (guideDataDic.empty())
        throw Error("the mask {} has never been active, or could not be set up", GetSceneObject().Path());
    // A number cast from a script may be no real GuideType: 5 is not found and throws. Indexing
    // with [] would add an empty entry instead.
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
