/*
 * Works out rectangles from their corner points, and rotations as quaternions to and from Euler
 * angles in degrees. FromEuler and ToEuler must agree on the order of the axes.
 */
#include "engine/base/Maths.h"

#include <climits>
#include <cmath>

namespace nox {
namespace {

float ToPositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding leaves a zero angle slightly negative, which must not turn into 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    // For x spans 0 to 2 and 5 to 7, min is 5 and the smaller end 2; raising the end to 5 gives
    // width 0 instead of -3.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Rect Rect::Transformed(const Matrix4& matrix) const {
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Vector2& corner : Corners()) {
        const Vector4 projected = matrix * Vector4(corner, 0, 1);
        min = glm::min(min, Vector2(projected) / projected.w);
        max = glm::max(max, Vector2(projected) / projected.w);
    }
    return Between(min, max);
}

int Truncate(double value) {
    // NaN is caught first, because clamping would let it through to the cast.
    return std::isnan(value) ? 0 : static_cast<int>(glm::clamp<double>(value, INT_MIN, INT_MAX));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosX = std::hypot(m[0][1], m[1][1]);
    // Looking straight up or down, y and z turn about the same line; y takes all of it.
    const bool isLocked = cosX < 1e-4f;
    // cosX is never negative, so x comes out between -90 and 90 before the shift to positive.
    // Other angles return as an equal rotation: (100, 0, 0) as (80, 180, 180).
    const float x = std::atan2(-m[2][1], cosX);
    // At x = 90 only y - z can be told: (90, 50, 20) returns as (90, 30, 0).
    const float y = isLocked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = isLocked ? 0 : std::atan2(m[0][1], m[1][1]);
    return {ToPositiveDegrees(x), ToPositiveDegrees(y), ToPositiveDegrees(z)};
}

} // namespace nox
