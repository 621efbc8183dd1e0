/*
 * Describes 2D bodies and their contacts to scripts, and enters each body in World2D while it is
 * enabled. Scripts write straight into the body's build and velocity, and nothing here tells the
 * world of it. The world has the copy in _built to compare with, so a change takes effect in a
 * step and not at the assignment.
 */
#include "engine/physics/Body2D.h"

#include "engine/physics/World2D.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

// Turns a member of Build into an accessor on the body, since the fields that scripts see lie one
// level down. It answers a reference, so one function serves both reading and writing.
template <class Value>
auto InBuild(Value Body2D::Build::*member) {
    return [member](Body2D& self) -> Value& { return self.build.*member; };
}

} // namespace

NOX_DESCRIBE(BodyMotion, "Engine.BodyMotion") {
    c.About("How a 2D body moves.");
    c.Enumerator("Static", BodyMotion::Static).About("It stays where its transform is put.");
    c.Enumerator("Kinematic", BodyMotion::Kinematic)
        .About("It moves at its velocity, and nothing pushes it.");
    c.Enumerator("Dynamic", BodyMotion::Dynamic)
        .About("It falls, and is pushed; only a pair with one of these collides.");
}

NOX_DESCRIBE(BodyShape, "Engine.BodyShape") {
    c.About("The shape of a 2D body.");
    c.Enumerator("Box", BodyShape::Box);
    c.Enumerator("Circle", BodyShape::Circle);
}

NOX_DESCRIBE(Body2D, "Engine.Body2D") {
    c.About("A solid in the world's x-y plane; it follows its transform, and moves it in every fixed step. A "
            "change to its build makes the body anew.");
    using Build = Body2D::Build;
    // One value for the whole world: setting it affects every body, each by its gravityScale.
    c.StaticProperty("gravity", []() -> Vector2& {
         return World2D::Instance().gravity;
     }).About("The world's gravity, in units a second per second.");
    c.Field("motion", InBuild(&Build::motion)).About("How it moves, a BodyMotion.");
    c.Field("shape", InBuild(&Build::shape)).About("Its shape, a BodyShape.");
    c.Field("size", InBuild(&Build::size))
        .About("The width and height of a box; a circle's diameter is the x.");
    c.Field("offset", InBuild(&Build::offset))
        .About("Where its shape's centre is, from its object's origin.");
    c.Field("friction", InBuild(&Build::friction)).About("How it grips what it slides on, from 0.");
    c.Field("bounciness", InBuild(&Build::bounciness))
        .About("The share of its speed that it keeps in a bounce, from 0 to 1.");
    c.Field("gravityScale", InBuild(&Build::gravityScale))
        .About("The multiple of the world's gravity that pulls it.");
    c.Field("canTurn", InBuild(&Build::canTurn)).About("Whether contacts may turn it.");
    // Kept outside Build, so that setting it does not make the body anew.
    c.Field("velocity", &Body2D::velocity).About("Its velocity, in units a second.");
}

NOX_DESCRIBE(Contact2D, "Engine.Contact2D") {
    c.About("One body's view of its contact with another.");
    // Scripts can read a contact but not change it. The handle to the other object can be empty,
    // so a listener must test it before use when a contact ends.
    c.ReadOnly("other", &Contact2D::other)
        .About("The other body's object; nil when the contact ended because it was destroyed.");
    c.ReadOnly("point", &Contact2D::point).About("Where they touch, in the world.");
    c.ReadOnly("normal", &Contact2D::normal).About("The direction from the other body towards this one.");
    c.ReadOnly("relativeVelocity", &Contact2D::relativeVelocity)
        .About("The other's velocity less this one's, before the step.");
}

// The world is given the body itself, not a copy, so each Add needs the Remove in OnDisable.
void Body2D::OnEnable() {
    World2D::Instance().Add(*this);
}

void Body2D::OnDisable() {
    World2D::Instance().Remove(*this);
}

} // namespace nox
