#pragma once

#include "engine/canvas/UiComponent.h"
#include "engine/render/ParticleEmitter.h"

namespace nox {

/// Draws the emitters of its object and of those below it on the canvas, in its object's turn, clipped and
/// faded like a graphic. An emitter is drawn once: by the first of these on the nearest object that has one.
class UiParticles : public UiComponent, public ParticleHost {
    NOX_CLASS(UiParticles, UiComponent);

public:
    /// The units of the canvas that one unit of the effect covers.
    float scale = 1;

private:
    void OnLateUpdate() override;
    void AddTo(DrawList& list, const DrawState& state) const override;

    /// Calls `visit` with each emitter that has particles out, and the matrix from its space to this one.
    void ForEachEmitter(const auto& visit) const;

    /// Kept for its memory.
    mutable Geometry _quads;
    bool _hadParticles = false;
};

} // namespace nox
