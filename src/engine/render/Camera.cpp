/*
 * Converts between world, clip and screen space, and keeps enabled cameras in the renderer's list.
 * The conversions rest on one description of the view: HalfHeightAt gives its vertical extent at a
 * distance and HalfSizeAt widens that by the target's aspect, so the clip matrix, screen points
 * and rays agree. Nothing is cached here, so a changed field, transform or target size counts from
 * the next call.
 */
#include "engine/render/Camera.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace nox {

NOX_DESCRIBE(CameraClear, "Engine.CameraClear") {
    c.About("What a camera wipes from its target before it draws.");
    c.Enumerator("Color", CameraClear::Color).About("The colour and the depth, to its background.");
    c.Enumerator("Depth", CameraClear::Depth).About("Only the depth.");
    c.Enumerator("Nothing", CameraClear::Nothing).About("Nothing: it draws over what is there.");
}

NOX_DESCRIBE(Camera, "Engine.Camera") {
    c.About("Draws the world as seen along its z axis, every frame, onto the screen or into a texture; a "
            "screen point is in pixels of that target from its bottom left.");
    c.StaticReadOnly("main", &Camera::Main)
        .About("The first enabled camera that draws onto the screen and has isMain; nil when there is none.");
    c.Field("isMain", &Camera::isMain).About("Whether it may be Camera.main.");
    c.Field("order", &Camera::order).About("The lower is drawn first.");
    c.Field("clears", &Camera::clears).About("What it wipes before it draws, a CameraClear.");
    c.Field("background", &Camera::background).About("The colour that it clears to.");
    c.Field("layerMask", &Camera::layerMask).About("A bit for each layer that it sees; -1 sees all.");
    c.Field("isOrthographic", &Camera::isOrthographic).About("Whether it draws without perspective.");
    c.Field("orthographicSize", &Camera::orthographicSize)
        .About("Half the height of an orthographic view, in world units.");
    c.Field("fieldOfView", &Camera::fieldOfView)
        .About("The vertical angle of a perspective view, in degrees.");
    c.Field("nearPlane", &Camera::nearPlane).About("The nearest distance that it draws, in world units.");
    c.Field("farPlane", &Camera::farPlane).About("The farthest distance that it draws, in world units.");
    c.Field("target", &Camera::target).About("The texture that it draws into; nil means the screen.");
    c.Method("Render()", &Camera::Render)
        .About("Draws into the target texture now, even while disabled; it is an error when there is none.");
    c.Method("WorldToScreen(worldPoint)", &Camera::WorldToScreen)
        .About("The screen point of a world point, with its distance in front of the camera as z.");
    c.Method("ScreenToWorld(screenPoint)", &Camera::ScreenToWorld)
        .About("The world point at a screen point, at the distance given as its z.");
    c.Method("ScreenToRay(screenPoint)", &Camera::ScreenToRay)
        .About("The ray from the near plane through a screen point.");
}

Camera* Camera::Main() {
    for (Camera* camera : Renderer::Instance()._cameras) {
        if (camera->isMain && !camera->target)
            return camera;
    }
    return nullptr;
}

void Camera::Render() {
    Renderer::Instance().DrawNow(*this, Required(target, "target"));
}

Vector2 Camera::TargetSize() const {
    return target ? target->Size() : Screen::Instance().Size();
}

// At 60 degrees and a distance of 10 this is 10 * tan(30 degrees), about 5.77. An orthographic
// view ignores the distance.
float Camera::HalfHeightAt(float distance) const {
    return isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const Vector2 size = TargetSize();
    // Dividing by the height gives (aspect, 1): a target of 1920 by 1080 and a half height of 5
    // give about (8.89, 5). The height must not be 0.
    return size / size.y * HalfHeightAt(distance);
}

// Measured along the view axis, not in a straight line: from a camera at the origin that faces +z,
// the point (3, 0, 4) is 4 away, not 5.
float Camera::DistanceTo(Vector3 worldPoint) const {
    return glm::dot(worldPoint - GetTransform().Position(), GetTransform().Rotation() * Vector3(0, 0, 1));
}

Matrix4 Camera::WorldToView() const {
    const Transform& transform = GetTransform();
    // For a unit quaternion the conjugate is the inverse rotation. The translation is multiplied
    // in on the right, so a point is moved first and turned second.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Matrix4 Camera::WorldToClip() const {
    // The frustum takes its sides at the near plane, hence this distance. Both projections are
    // left-handed, to match a z axis that points forward, and map depth to -1 to 1, as OpenGL
    // clips it.
    const Vector2 half = HalfSizeAt(nearPlane);
    const auto project = isOrthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * WorldToView();
}

Vector3 Camera::WorldToScreen(Vector3 worldPoint) const {
    const Vector3 seen = WorldToView() * Vector4(worldPoint, 1);
    // Goes from -1..1 to 0..1 to pixels. In perspective the half size is negative behind the
    // camera, which mirrors x and y there, so a caller must look at the sign of z.
    return {(Vector2(seen) / HalfSizeAt(seen.z) + 1.0f) / 2.0f * TargetSize(), seen.z};
}

Vector3 Camera::ScreenToWorld(Vector3 screenPoint) const {
    // Undoes WorldToScreen: x = 1440 on a target 1920 wide becomes 0.5, half way from the centre
    // to the right edge at that distance.
    const Vector2 across = (Vector2(screenPoint) / TargetSize() * 2.0f - 1.0f) * HalfSizeAt(screenPoint.z);
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(across, screenPoint.z);
}

Ray Camera::ScreenToRay(Vector2 screenPoint) const {
    // Two points on one pixel give the direction in either projection, parallel rays or spreading
    // ones. The near and far planes must differ, or there is no direction.
    const Vector3 origin = ScreenToWorld({screenPoint, nearPlane});
    return {origin, Normalized(ScreenToWorld({screenPoint, farPlane}) - origin)};
}

void Camera::OnEnable() {
    Renderer::Instance()._cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds bare pointers, so a camera has to leave it before it is destroyed.
    std::erase(Renderer::Instance()._cameras, this);
}

} // namespace nox
