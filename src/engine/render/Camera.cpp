#include "engine/render/Camera.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace nox {

NOX_DESCRIBE(CameraClear, "Engine.CameraClear") {
    c.Enumerator("Color", CameraClear::Color);
    c.Enumerator("Depth", CameraClear::Depth);
    c.Enumerator("Nothing", CameraClear::Nothing);
}

NOX_DESCRIBE(Camera, "Engine.Camera") {
    c.StaticReadOnly("main", &Camera::Main);
    c.Field("isMain", &Camera::isMain);
    c.Field("order", &Camera::order);
    c.Field("clears", &Camera::clears);
    c.Field("background", &Camera::background);
    c.Field("layerMask", &Camera::layerMask);
    c.Field("isOrthographic", &Camera::isOrthographic);
    c.Field("orthographicSize", &Camera::orthographicSize);
    c.Field("fieldOfView", &Camera::fieldOfView);
    c.Field("nearPlane", &Camera::nearPlane);
    c.Field("farPlane", &Camera::farPlane);
    c.Field("target", &Camera::target);
    c.Method("Render()", &Camera::Render);
    c.Method("WorldToScreen(worldPoint)", &Camera::WorldToScreen);
    c.Method("ScreenToWorld(screenPoint)", &Camera::ScreenToWorld);
    c.Method("ScreenToRay(screenPoint)", &Camera::ScreenToRay);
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

float Camera::HalfHeightAt(float distance) const {
    return isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const Vector2 size = TargetSize();
    return size / size.y * HalfHeightAt(distance);
}

float Camera::DistanceTo(Vector3 worldPoint) const {
    return glm::dot(worldPoint - GetTransform().Position(), GetTransform().Rotation() * Vector3(0, 0, 1));
}

Matrix4 Camera::WorldToView() const {
    const Transform& transform = GetTransform();
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Matrix4 Camera::WorldToClip() const {
    const Vector2 half = HalfSizeAt(nearPlane);
    const auto project = isOrthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * WorldToView();
}

Vector3 Camera::WorldToScreen(Vector3 worldPoint) const {
    const Vector3 seen = WorldToView() * Vector4(worldPoint, 1);
    return {(Vector2(seen) / HalfSizeAt(seen.z) + 1.0f) / 2.0f * TargetSize(), seen.z};
}

Vector3 Camera::ScreenToWorld(Vector3 screenPoint) const {
    const Vector2 across = (Vector2(screenPoint) / TargetSize() * 2.0f - 1.0f) * HalfSizeAt(screenPoint.z);
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(across, screenPoint.z);
}

Ray Camera::ScreenToRay(Vector2 screenPoint) const {
    const Vector3 origin = ScreenToWorld({screenPoint, nearPlane});
    return {origin, Normalized(ScreenToWorld({screenPoint, farPlane}) - origin)};
}

void Camera::OnEnable() {
    Renderer::Instance()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Instance()._cameras, this);
}

} // namespace nox
