#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace nox {

/// A solid in the world that rays can hit. It turns and scales with its object.
class Collider : public Component {
    NOX_CLASS(Collider, Component);

public:
    Vector3 center;

private:
    friend struct RayHit;

    /// How many lengths of its direction the ray travels before it enters; none when it misses or starts
    /// inside. The ray is in the object's space, less the centre.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
    NOX_CLASS(BoxCollider, Collider);

public:
    Vector3 size{1};

private:
    std::optional<float> Intersect(const Ray& ray) const override;
};

class SphereCollider : public Collider {
    NOX_CLASS(SphereCollider, Collider);

public:
    float radius = 0.5f;

private:
    std::optional<float> Intersect(const Ray& ray) const override;
};

struct RayHit {
    /// The nearest enabled collider along the ray, on the layers of the mask. Main thread only.
    static std::optional<RayHit> Cast(Ray ray, float maxDistance = INFINITY, int layerMask = -1);

    Handle<Collider> collider;
    Vector3 point;
    float distance = 0;
};

NOX_DESCRIBED(RayHit);

} // namespace nox
