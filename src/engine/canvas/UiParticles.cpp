/*
 * Walks down from its object to gather particle emitters, each with a matrix that leads to the
 * host's space. The walk serves twice: in the late update, to see whether the canvas must be
 * redrawn, and on drawing, to turn the particles into quads for the draw list. Both go through
 * `ForEachEmitter`, so they agree on which emitters count.
 */
#include "engine/canvas/UiParticles.h"

#include "engine/canvas/DrawList.h"
#include "engine/reflect/ClassBuilder.h"

#include <glm/ext/matrix_transform.hpp>

namespace nox {
namespace {

void VisitEmitters(const SceneObject& object, const Matrix4& toHost, const auto& visit) {
    for (const auto& component : object.Components()) {
        const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get());
        if (emitter && emitter->ParticleCount() > 0)
            visit(*emitter, toHost);
    }
    for (const auto& child : object.Children()) {
        // A child with a host of its own is left out with its whole subtree, or its emitters would
        // be drawn twice.
        if (child->IsActive() && !child->GetComponent<ParticleHost>())
            VisitEmitters(*child, toHost * child->GetTransform().LocalToParent(), visit);
    }
}

} // namespace

NOX_DESCRIBE(UiParticles, "Engine.UiParticles") {
    c.About("Draws the particle emitters of its object and of those below it on the canvas, in its object's "
            "turn, clipped and faded like a graphic.");
    c.Field("scale", &UiParticles::scale)
        .About("The units of the canvas that one unit of the effect covers.");
}

void UiParticles::ForEachEmitter(const auto& visit) const {
    if (GetSceneObject().GetComponent<ParticleHost>() == this)
        VisitEmitters(GetSceneObject(), glm::scale(Matrix4(), Vector3(scale)), visit);
}

void UiParticles::OnLateUpdate() {
    bool hasParticles = false;
    ForEachEmitter([&](const ParticleEmitter&, const Matrix4&) { hasParticles = true; });
    // The exchange stands first so that it runs in any case. It also asks for one more drawing
    // once the last particle has gone.
    if (std::exchange(_hadParticles, hasParticles) || hasParticles)
        InvalidateDrawing();
}

void UiParticles::AddTo(DrawList& list, const DrawState& state) const {
    // Depth is scaled to 0 before `localToCanvas` applies, so particles in front of or behind the
    // plane land on it.
    const Matrix4 flattened = glm::scale(state.localToCanvas, {1, 1, 0});
    ForEachEmitter([&](const ParticleEmitter& emitter, const Matrix4& toHost) {
        _quads.Clear();
        emitter.AddQuads(_quads, toHost);
        list.Add({.geometry = _quads,
                  .bounds = BoundsOf(_quads.vertices),
                  .localToCanvas = flattened,
                  .material = emitter.material,
                  .texture = emitter.sprite ? emitter.sprite->texture : nullptr},
                 state);
    });
}

} // namespace nox
