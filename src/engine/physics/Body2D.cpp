#include "engine/physics/Body2D.h"

#include "engine/physics/World2D.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

template <class Value>
auto InBuild(Value Body2D::Build::*member) {
    return [member](Body2D& self) -> Value& { return self.build.*member; };
}

} // namespace

NOX_DESCRIBE(BodyMotion, "Engine.BodyMotion") {
    c.Enumerator("Static", BodyMotion::Static);
    c.Enumerator("Kinematic", BodyMotion::Kinematic);
    c.Enumerator("Dynamic", BodyMotion::Dynamic);
}

NOX_DESCRIBE(BodyShape, "Engine.BodyShape") {
    c.Enumerator("Box", BodyShape::Box);
    c.Enumerator("Circle", BodyShape::Circle);
}

NOX_DESCRIBE(Body2D, "Engine.Body2D") {
    using Build = Body2D::Build;
    c.StaticProperty("gravity", []() -> Vector2& { return World2D::Instance().gravity; });
    c.Field("motion", InBuild(&Build::motion));
    c.Field("shape", InBuild(&Build::shape));
    c.Field("size", InBuild(&Build::size));
    c.Field("offset", InBuild(&Build::offset));
    c.Field("friction", InBuild(&Build::friction));
    c.Field("bounciness", InBuild(&Build::bounciness));
    c.Field("gravityScale", InBuild(&Build::gravityScale));
    c.Field("canTurn", InBuild(&Build::canTurn));
    c.Field("velocity", &Body2D::velocity);
}

NOX_DESCRIBE(Contact2D, "Engine.Contact2D") {
    c.ReadOnly("other", &Contact2D::other);
    c.ReadOnly("point", &Contact2D::point);
    c.ReadOnly("normal", &Contact2D::normal);
    c.ReadOnly("relativeVelocity", &Contact2D::relativeVelocity);
}

void Body2D::OnEnable() {
    World2D::Instance().Add(*this);
}

void Body2D::OnDisable() {
    World2D::Instance().Remove(*this);
}

} // namespace nox
