#pragma once

#include "engine/canvas/Image.h"
#include "ui/GuideShapes.h"

#include <map>

namespace nox::Module::Guide {

enum class GuideType { Rect, Circle };
NOX_DESCRIBED(GuideType);

struct GuideTypeData {
    Handle<GuideBase> guide;
    std::shared_ptr<Material> mat;
};

/// The tutorial's mask: the image on its object darkens the screen but for a hole, and takes every touch but
/// those inside `clickTarget`. The two shapes are components beside it.
class GuideController : public UiComponent {
    NOX_CLASS(GuideController, UiComponent);

public:
    Handle<SceneObject> clickTarget;
    std::shared_ptr<Material> rectMat;
    std::shared_ptr<Material> circleMat;

    /// A translate type other than 0 is slow.
    void Guide(SceneObject& uiGo, SceneObject& goal, int guideTypeInt, int param1, int translateTypeInt,
               float time);
    void GuideScaled(SceneObject& uiGo, SceneObject& goal, int guideTypeInt, int translateTypeInt,
                     float scale, float time, float moveTime);
    /// Closes the rectangle's hole.
    void SetDark();
    Vector3 Center() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

private:
    void OnCreate() override;

    /// Gives the mask that shape's material, and answers the shape.
    GuideBase& SetState(SceneObject& goal, GuideType type);
    void CenterRectangle(float halfSize);

    std::map<GuideType, GuideTypeData> guideDataDic;
    Handle<Image> mask;
    Handle<SceneObject> target;
    GuideType guideType = GuideType::Rect;
};

} // namespace nox::Module::Guide
