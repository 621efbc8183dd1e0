#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/SceneObject.h"

class b2Body;

namespace nox {

enum class BodyMotion {
    /// It stays where its transform is put.
    Static,
    /// It moves at its velocity, and nothing pushes it.
    Kinematic,
    /// It falls, and is pushed. Only a pair with one of these collides.
    Dynamic,
};
NOX_DESCRIBED(BodyMotion);

enum class BodyShape { Box, Circle };
NOX_DESCRIBED(BodyShape);

/// A solid in the world's x-y plane. It follows its transform, and moves it in every fixed step.
class Body2D : public Component {
    NOX_CLASS(Body2D, Component);

public:
    /// All that the simulated body is made from. It is made anew when any of this changes.
    struct Build {
        BodyMotion motion = BodyMotion::Dynamic;
        BodyShape shape = BodyShape::Box;
        /// A circle's diameter is the x.
        Vector2 size{1};
        Vector2 offset;
        float friction = 0.4f;
        float bounciness = 0;
        float gravityScale = 1;
        bool canTurn = true;

        bool operator==(const Build&) const = default;
    };

    Build build;
    Vector2 velocity;

private:
    friend class World2D;

    void OnEnable() override;
    void OnDisable() override;

    /// The world's. Null until the first step.
    b2Body* _body = nullptr;
    /// As of the last step, to tell what has been changed since.
    Build _built;
    Vector3 _pose;
};

/// One body's view of its contact with another.
struct Contact2D {
    /// Null when the contact has ended because the other was destroyed.
    Handle<SceneObject> other;
    Vector2 point;
    /// From the other body towards this one.
    Vector2 normal;
    /// The other's less this one's, before the step.
    Vector2 relativeVelocity;
};

NOX_DESCRIBED(Contact2D);

/// For a component beside a `Body2D`. The calls come after a fixed step, and may destroy anything.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact2D& contact) = 0;
    /// In every later step for which the contact lasts.
    virtual void OnContactStay(const Contact2D& contact) = 0;
    virtual void OnContactEnd(const Contact2D& contact) = 0;

protected:
    virtual ~ContactListener() = default;
};

} // namespace nox
