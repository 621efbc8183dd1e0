/*
 * Finds the nearest solid that a ray meets by testing the enabled colliders one after another.
 * Enabling puts a collider in a shared list, and disabling takes it out. A cast moves the ray into
 * the space of the collider's object and leaves the shape test to the collider's own Intersect.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace nox {
namespace {

struct Colliders {
    std::vector<Collider*> enabled;
};

} // namespace

NOX_DESCRIBE(Collider, "Engine.Collider") {
    c.About("A solid in the world that rays can hit; it turns and scales with its object.");
    c.Field("center", &Collider::center).About("Its centre, in the object's space.");
}

NOX_DESCRIBE(BoxCollider, "Engine.BoxCollider") {
    c.About("A box that rays can hit.");
    c.Field("size", &BoxCollider::size).About("Its width, height and depth, in the object's space.");
}

NOX_DESCRIBE(SphereCollider, "Engine.SphereCollider") {
    c.About("A ball that rays can hit.");
    c.Field("radius", &SphereCollider::radius).About("Its radius, in the object's space.");
}

NOX_DESCRIBE(RayHit, "Engine.RayHit") {
    c.About("Where a ray meets a collider.");
    c.Static("Cast(ray, maxDistance, layerMask)", &RayHit::Cast, INFINITY, -1)
        .About("The nearest enabled collider along the ray, within maxDistance, on the layers of the mask; "
               "nil when it hits none.");
    c.ReadOnly("collider", &RayHit::collider).About("The collider that it hit.");
    c.ReadOnly("point", &RayHit::point).About("Where it hit, in the world.");
    c.ReadOnly("distance", &RayHit::distance)
        .About("How many lengths of the ray's direction it went before it hit.");
}

void Collider::OnEnable() {
    Service<Colliders>().enabled.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Service<Colliders>().enabled, this);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // With a negative half size, the test for a parallel ray below would refuse any origin.
    const Vector3 half = glm::abs(size) / 2.0f;
    float entry = -INFINITY;
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces can hit only from between them. Dividing would give 0
        // / 0 for an origin right on a face.
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - ray.origin[axis]) / ray.direction[axis];
        const float high = (half[axis] - ray.origin[axis]) / ray.direction[axis];
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    // The ray is inside from the last entry to the first exit. With size 2, origin (-3, 0, 0) and
    // direction (1, 0, 0), x gives 2 and 4, so the result is 2.
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const float squaredSpeed = glm::dot(ray.direction, ray.direction);
    const float closest = -glm::dot(ray.origin, ray.direction) / squaredSpeed;
    const Vector3 miss = ray.At(closest);
    // Radius 0.5 and origin (-3, 0, 0) along x give 3 - 0.5 = 2.5. A ray that passes wide makes
    // the root NaN, which fails the comparison below and counts as a miss.
    const float entry = closest - std::sqrt((radius * radius - glm::dot(miss, miss)) / squaredSpeed);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<RayHit> RayHit::Cast(Ray ray, float maxDistance, int layerMask) {
    ray.direction = Normalized(ray.direction);
    std::optional<RayHit> nearest;
    for (Collider* collider : Service<Colliders>().enabled) {
        if (!collider->GetSceneObject().IsInLayers(layerMask))
            continue;
        const Matrix4 toLocal = glm::inverse(collider->GetTransform().LocalToWorld());
        // The 0 keeps the object's position out of the direction. Its length must stay as it
        // comes: at scale 2 it shrinks to 0.5, so that the distance still counts in the world's
        // units.
        const Ray local{Vector3(toLocal * Vector4(ray.origin, 1)) - collider->center,
                        toLocal * Vector4(ray.direction, 0)};
        if (const std::optional<float> distance = collider->Intersect(local);
            distance && *distance <= maxDistance) {
            nearest = RayHit{collider, ray.At(*distance), *distance};
            // Later colliders must now be at least this near; of two at the same distance, the
            // later in the list wins.
            maxDistance = *distance;
        }
    }
    return nearest;
}

} // namespace nox
