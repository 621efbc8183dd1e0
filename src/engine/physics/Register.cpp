/*
 * Adds the types of the physics module to the registry it is given, bodies first and then
 * colliders.
 */
#include "engine/physics/Register.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"

namespace nox {

void RegisterPhysics(ClassRegistry& classes) {
    classes.Add<Body2D, BodyMotion, BodyShape, Contact2D>();
    classes.Add<Collider, BoxCollider, SphereCollider, RayHit>();
}

} // namespace nox
