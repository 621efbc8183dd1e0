#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace nox {

/// Where a scene object stands in its parent. Every object has exactly one. Adding a component of a subclass
/// replaces it, and handles to it then reach the new one.
class Transform : public Component {
    NOX_CLASS(Transform, Component);

public:
    NOX_IN_ARENA(Hierarchy)

    Transform() = default;

    /// Whether it is the rectangle of a UI object. Layouts ask this of every child, without a virtual call.
    bool IsRectangle() const { return _isRectangle; }

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// The scale in the world, which is exact unless a parent is both rotated and unevenly scaled.
    Vector3 WorldScale() const;

    Matrix4 LocalToParent() const;
    Matrix4 LocalToWorld() const;
    Vector3 ToWorld(Vector3 localPoint) const;
    /// An axis that is scaled to nothing gives 0.
    Vector3 ToLocal(Vector3 worldPoint) const;

    Transform* Parent() const;
    /// Null makes the object a root. It keeps either its place in the world or its local values.
    void SetParent(Transform* parent, bool keepsWorldPlace = true);

protected:
    struct Rectangle {};
    explicit Transform(Rectangle) : _isRectangle(true) {}

private:
    friend class Scene;
    friend class SceneObject;

    // For subclasses. These come in the middle of a change, so they must run no script.

    virtual void OnRotatedOrScaled() {}
    /// The object has another parent, or another place among its siblings.
    virtual void OnPlaced(SceneObject* /*formerParent*/) {}

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    bool _isRectangle = false;
};

} // namespace nox
