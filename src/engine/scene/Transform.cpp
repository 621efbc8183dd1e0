/*
 * Keeps only local values and works out world values on demand by climbing the parents, so there
 * is nothing to refresh when a parent moves. The world setters run the same chain backwards and
 * store a local result. The tree itself belongs to the scene objects: Parent, SetParent and the
 * child lookups all go through them. The description block offers these same operations to
 * scripts.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace nox {
namespace {

// Divides axis by axis. A zero scale has no inverse, so its axis gives 0 where a division would
// give infinity or NaN: (6, 4, 5) by (2, 0, 1) is (3, 0, 5).
Vector3 Unscale(Vector3 value, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

// Passes null on, which is how a root's parent and a failed Find become nil.
Transform* TransformOf(const SceneObject* object) {
    return object ? &object->GetTransform() : nullptr;
}

Transform& ChildAt(const Transform& self, size_t index) {
    return self.GetSceneObject().Child(index).GetTransform();
}

} // namespace

NOX_DESCRIBE(Transform, "Engine.Transform") {
    c.About("Where a scene object stands in its parent; every object has exactly one.");
    c.Field("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .About("Its position in its parent's space.");
    c.Field("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .About("Its rotation in its parent's space.");
    c.Field("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .About("Its scale along its own axes.");
    c.Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .About("Its local rotation as angles about x, y and z, in degrees.");
    c.Property("position", &Transform::Position, &Transform::SetPosition).About("Its position in the world.");
    c.Property("rotation", &Transform::Rotation, &Transform::SetRotation).About("Its rotation in the world.");
    // A pointer to SetParent carries no default argument, so the setter is a lambda, in which
    // keepsWorldPlace falls back to true.
    c.Property("parent", &Transform::Parent,
               [](Transform& self, Transform* parent) { self.SetParent(parent); })
        .About("Its parent's transform, or nil for a root; setting it keeps its place in the world, and nil "
               "makes it a root.");
    c.Method("SetParent(parent, keepsWorldPlace)", &Transform::SetParent, true)
        .About("Moves it under the parent, or to the roots for nil, keeping its place in the world unless "
               "keepsWorldPlace is false, when it keeps its local values.");
    c.Method("ToWorld(localPoint)", &Transform::ToWorld).About("The world position of a point in its space.");
    c.Method("ToLocal(worldPoint)", &Transform::ToLocal)
        .About("The point in its space of a world position; an axis scaled to nothing gives 0.");
    c.ReadOnly("childCount", [](const Transform& self) {
         return self.GetSceneObject().ChildCount();
     }).About("How many children its object has.");
    c.Method("GetChild(index)", &ChildAt)
        .About("The transform of the child at index, counted from 0; an index past the last is an error.");
    c.Method("Find(path)",
             [](const Transform& self, std::string_view path) {
                 return TransformOf(self.GetSceneObject().FindChild(path));
             })
        .About("The transform of a descendant by its names from here down (\"Bar/Fill\"); nil when there is "
               "none.");
    c.Property(
         "siblingIndex", [](const Transform& self) { return self.GetSceneObject().SiblingIndex(); },
         [](Transform& self, size_t index) { self.GetSceneObject().SetSiblingIndex(index); })
        .About("Its place among its parent's children, from 0; an index past the end makes it the last.");
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // The new value is stored before the hook runs, so the hook already reads it. Setting an equal
    // value calls no hook.
    if (std::exchange(_localRotation, rotation) != rotation)
        OnRotatedOrScaled();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        OnRotatedOrScaled();
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->ToWorld(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    // Goes through the virtual setter rather than the field, so a subclass that overrides the
    // local position is respected.
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. The
    // conjugate is the inverse only for unit quaternions. With a parent at 90 degrees about z, a
    // wanted 120 about z is stored as 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * _localScale : _localScale;
}

// Scales the columns of the rotation matrix, which applies the scale first and the rotation
// second, as ToWorld does; the fourth column then moves the result.
Matrix4 Transform::LocalToParent() const {
    Matrix4 matrix = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= _localScale[axis];
    matrix[3] = Vector4(LocalPosition(), 1);
    return matrix;
}

Matrix4 Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

// Scales, rotates, moves, then lets the parent do the same. With position (10, 0, 0), a turn of 90
// degrees about z and scale 2, the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2,
// 0).
Vector3 Transform::ToWorld(Vector3 localPoint) const {
    const Vector3 inParent = LocalPosition() + _localRotation * (_localScale * localPoint);
    const Transform* parent = Parent();
    return parent ? parent->ToWorld(inParent) : inParent;
}

// Undoes ToWorld in the opposite order: the outermost parent first, and here the move, the
// rotation and last the scale. A change to either function needs its mirror in the other.
Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(_localRotation) * (inParent - LocalPosition()), _localScale);
}

Transform* Transform::Parent() const {
    return TransformOf(GetSceneObject().Parent());
}

void Transform::SetParent(Transform* parent, bool keepsWorldPlace) {
    // Read before the move, since afterwards the same calls would climb the new parent's chain.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    SceneObject& object = GetSceneObject();
    object.MoveUnder(parent ? &parent->GetSceneObject() : nullptr);
    if (keepsWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        // The world scale is divided by the new parent's: a world scale of 6 under a parent of 2
        // is stored as 3. A parent axis of 0 stores 0, so the old size on that axis is lost.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    // Comes last, so that whatever a change of activity sets off finds the transform in its final
    // place.
    object.RefreshActivity();
}

} // namespace nox
