#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

// Space is left-handed: x points right, y up and z away from the viewer. Angles are in degrees.
// A default vector is zero; a default quaternion or matrix is the identity.

namespace nox {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// A rectangle by its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.0f; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> Corners() const { return {Min(), {x, y + height}, Max(), {x + width, y}}; }
    /// It has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    /// The smallest rectangle around this one as the matrix projects it.
    Rect Transformed(const Matrix4& matrix) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 At(float distance) const { return origin + direction * distance; }
};

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector();
}

/// The point a fraction `t` of the way from `from` to `to`, with `t` held between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * glm::clamp(t, 0.0f, 1.0f);
}

/// Outside 0 to 1, the curve runs on past its ends.
inline Vector3 QuadraticBezier(Vector3 start, Vector3 control, Vector3 end, float t) {
    return glm::mix(glm::mix(start, control, t), glm::mix(control, end, t), t);
}

/// The number held between 0 and 1. What is not a number gives 0.
inline float Clamp01(float value) {
    return value > 0 ? glm::min(value, 1.0f) : 0;
}

/// Drops the fraction. Unlike a cast, it is defined for every number: what is out of range gives the
/// nearest integer, and what is not a number gives 0.
int Truncate(double value);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The angles that `FromEuler` takes, each from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);

} // namespace nox
