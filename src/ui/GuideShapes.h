#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace nox::Module::Guide {

enum class TranslateType { Direct, Slow };
NOX_DESCRIBED(TranslateType);

/// Puts the hole of the mask image on its object over a target, through the image's material. `uiGo` is any
/// object on the mask's canvas. It runs on game time.
class GuideBase : public Component {
    NOX_CLASS(GuideBase, Component);

public:
    /// The area that lets touches through, which it moves onto the target.
    Handle<SceneObject> clickTarget;
    /// The corner radius of a rectangle.
    int param1 = 0;

    /// Neither form stops a move or a scaling that it does not start anew.
    virtual void Guide(SceneObject& uiGo, SceneObject& goal, TranslateType translateType, float time);
    /// The hole also goes from `scale` times its size to its size, in `time`.
    virtual void GuideScaled(SceneObject& /*uiGo*/, SceneObject& /*goal*/, float /*scale*/, float /*time*/,
                             TranslateType /*translateType*/, float /*moveTime*/) {}

    /// Where the hole is now.
    Vector3 Center() const { return material ? Vector3(material->GetVector("_Center")) : Vector3(); }
    /// Where a point that is seen as `goal` is seen lies on the canvas of `uiGo`.
    Vector2 WorldToScreenPoint(SceneObject& uiGo, SceneObject& goal, Vector3 world) const;
    void HandelClickTarget(Vector3 point);

protected:
    void StartScaling(float time);
    /// Shows the size at that share of the scaling.
    virtual void SetScaleAction(float /*share*/) {}

    std::shared_ptr<Material> material;

private:
    void OnUpdate() override;

    void ShowCenter(Vector3 point) { material->SetVector("_Center", {point, 0}); }

    Handle<SceneObject> target;
    Vector3 center;
    Vector3 startCenter;
    /// The timers run from 0 to 1.
    float scaleTimer = 0;
    float scaleTime = 0;
    bool isScaling = false;
    float centerTimer = 0;
    float centerTime = 0;
    bool isMoving = false;
};

class CircleGuide : public GuideBase {
    NOX_CLASS(CircleGuide, GuideBase);

public:
    float r = 0;

    void Guide(SceneObject& uiGo, SceneObject& goal, TranslateType translateType, float time) override;
    void GuideScaled(SceneObject& uiGo, SceneObject& goal, float scale, float time,
                     TranslateType translateType, float moveTime) override;

private:
    void SetScaleAction(float share) override { material->SetFloat("_Slider", Lerp(scaleR, r, share)); }

    float scaleR = 0;
};

/// Its hole has the size of the target.
class RectGuide : public GuideBase {
    NOX_CLASS(RectGuide, GuideBase);

public:
    /// Half the size of a hole that uncovers the whole screen.
    static constexpr float WIDE_OPEN = 1500;

    void Guide(SceneObject& uiGo, SceneObject& goal, TranslateType translateType, float time) override;
    void GuideScaled(SceneObject& uiGo, SceneObject& goal, float scale, float time,
                     TranslateType translateType, float moveTime) override;

private:
    void SetScaleAction(float share) override;

    /// All four are half sizes.
    float width = 0;
    float height = 0;
    float scaleWidth = 0;
    float scaleHeight = 0;
};

} // namespace nox::Module::Guide
