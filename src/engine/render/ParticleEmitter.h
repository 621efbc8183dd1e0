#pragma once

#include "engine/render/WorldRenderer.h"

namespace nox {

/// Marks a component that draws the emitters of its object and of those below it, in place of the cameras.
class ParticleHost {
protected:
    virtual ~ParticleHost() = default;
};

/// Sends out sprites that face the viewer. They fly in the object's own space, on game time. A *range* is a
/// least and a greatest value, between which each particle draws its own.
class ParticleEmitter : public WorldRenderer {
    NOX_CLASS(ParticleEmitter, WorldRenderer);

public:
    /// The most that any emitter keeps out, whatever `maxParticles` asks: each costs about half a kilobyte
    /// when drawn.
    static constexpr int MOST_PARTICLES = 10000;

    /// Null means the material's main texture.
    std::shared_ptr<Sprite> sprite;
    bool playsOnEnable = true;
    /// The seconds of one round of emitting.
    float duration = 1;
    bool loops = true;
    /// How many come at the start of each round.
    int burst = 0;
    /// How many come in a second.
    float rate = 10;
    /// Above `MOST_PARTICLES` it is that, with a warning.
    int maxParticles = 1000;

    /// They start within this distance of the origin, in the x-y plane.
    float radius = 0;
    /// The angle of the fan, around the y axis and in that plane, along which they leave.
    float spread = 360;
    Vector2 lifetimeRange{1};
    Vector2 speedRange{1};
    Vector2 sizeRange{0.2f};
    /// In degrees a second.
    Vector2 spinRange;
    Vector3 gravity;
    /// A particle's size at the end of its life, as a multiple of its first.
    float endScale = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    /// Starts a round, unless one is running.
    void Play();
    /// The particles that are out live on.
    void Stop() { _isEmitting = false; }
    bool IsEmitting() const { return _isEmitting; }
    size_t ParticleCount() const { return _particles.size(); }

    /// Adds a quad for each particle, in the space that `toSpace` leads to, turned by `facing`.
    void AddQuads(Geometry& mesh, const Matrix4& toSpace, Quaternion facing = {}) const;

    std::optional<DrawOrder> OrderIn(const Camera* camera) const override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);

    std::vector<Particle> _particles;
    Geometry _mesh;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _hasWarnedOfLimit = false;
    float _roundTime = 0;
    /// The part of a particle that the rate has built up.
    float _owed = 0;
};

} // namespace nox
