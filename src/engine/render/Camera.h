#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace nox {

/// What a camera wipes from its target before it draws.
enum class CameraClear { Color, Depth, Nothing };
NOX_DESCRIBED(CameraClear);

/// Draws the world as seen along its z axis, every frame, onto the screen or into a texture. A *screen point*
/// is in pixels of that target, from its bottom-left corner.
class Camera : public Component {
    NOX_CLASS(Camera, Component);

public:
    /// The first enabled camera that draws onto the screen and has `isMain`; null when there is none.
    static Camera* Main();

    bool isMain = true;
    /// The lower is drawn first.
    int order = 0;
    CameraClear clears = CameraClear::Color;
    Color background;
    /// A bit for each layer that it sees.
    int layerMask = -1;
    bool isOrthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// The vertical angle of a perspective view.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Null means the screen.
    std::shared_ptr<RenderTexture> target;

    /// Draws into the target texture now, even while disabled. Throws when there is none.
    void Render();

    Vector2 TargetSize() const;
    /// Half the height of the view at that distance.
    float HalfHeightAt(float distance) const;
    /// How far in front of the camera a point is.
    float DistanceTo(Vector3 worldPoint) const;
    Matrix4 WorldToClip() const;

    /// The screen point, with the distance in front of the camera as z.
    Vector3 WorldToScreen(Vector3 worldPoint) const;
    Vector3 ScreenToWorld(Vector3 screenPoint) const;
    /// It starts on the near plane.
    Ray ScreenToRay(Vector2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Matrix4 WorldToView() const;
    Vector2 HalfSizeAt(float distance) const;
};

} // namespace nox
