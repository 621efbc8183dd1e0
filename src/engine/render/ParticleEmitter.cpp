/*
 * Moves particles on the CPU at each update and turns them into quads that face the viewer when
 * they are drawn. An update first ages and moves the particles that are out, then emits new ones,
 * so a newborn is first seen where it started. Particles stay in the emitter's own space until
 * AddQuads takes them into the space its caller asks for. An emitter below a ParticleHost takes no
 * place of its own in the drawing order.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace nox {
namespace {

float DrawFrom(Vector2 range) {
    return RandomSource::Shared().Between(range.x, range.y);
}

/// A direction in the x-y plane, within a fan of that angle around the y axis.
Vector3 DrawDirection(float spread) {
    // The angle is measured from the y axis, which is why the sine gives x: a spread of 90 draws
    // from -45 to 45 degrees, and 0 points straight along y.
    const float angle = glm::radians(DrawFrom({-spread / 2, spread / 2}));
    return {std::sin(angle), std::cos(angle), 0};
}

} // namespace

NOX_DESCRIBE(ParticleEmitter, "Engine.ParticleEmitter") {
    c.About("Sends out sprites that face the viewer; they fly in the object's own space on game time. A "
            "range is a least and a greatest value, between which each particle draws its own.");
    c.Field("sprite", &ParticleEmitter::sprite)
        .About("The picture of each particle; nil means the material's main texture.");
    c.Field("playsOnEnable", &ParticleEmitter::playsOnEnable)
        .About("Whether it starts emitting when it is enabled.");
    c.Field("duration", &ParticleEmitter::duration).About("The seconds of one round of emitting.");
    c.Field("loops", &ParticleEmitter::loops)
        .About("Whether a round follows the last for as long as it emits.");
    c.Field("burst", &ParticleEmitter::burst).About("How many come at the start of each round.");
    c.Field("rate", &ParticleEmitter::rate).About("How many come in a second.");
    c.Field("maxParticles", &ParticleEmitter::maxParticles)
        .About("The most that are out at once; above 10000 it is 10000, with a warning.");
    c.Field("radius", &ParticleEmitter::radius)
        .About("They start within this distance of the origin, in the x-y plane.");
    c.Field("spread", &ParticleEmitter::spread)
        .About("The angle of the fan along which they leave, in degrees, around the y axis.");
    c.Field("lifetimeRange", &ParticleEmitter::lifetimeRange)
        .About("The range of a particle's life, in seconds.");
    c.Field("speedRange", &ParticleEmitter::speedRange)
        .About("The range of a particle's speed, in units a second.");
    c.Field("sizeRange", &ParticleEmitter::sizeRange)
        .About("The range of a particle's first size, in units.");
    c.Field("spinRange", &ParticleEmitter::spinRange)
        .About("The range of a particle's spin, in degrees a second.");
    c.Field("gravity", &ParticleEmitter::gravity)
        .About("What is added to a particle's velocity each second.");
    c.Field("endScale", &ParticleEmitter::endScale)
        .About("A particle's size at the end of its life, as a multiple of its first.");
    c.Field("startColor", &ParticleEmitter::startColor).About("A particle's colour when it leaves.");
    c.Field("endColor", &ParticleEmitter::endColor).About("A particle's colour at the end of its life.");
    c.ReadOnly("isEmitting", &ParticleEmitter::IsEmitting).About("Whether a round is running.");
    c.ReadOnly("particleCount", &ParticleEmitter::ParticleCount).About("How many particles are out.");
    c.Method("Play()", &ParticleEmitter::Play).About("Starts a round, unless one is running.");
    c.Method("Stop()", &ParticleEmitter::Stop).About("Stops emitting; the particles that are out live on.");
}

// A call during a round changes nothing. Otherwise the round starts from zero with its burst still
// to come, and the fraction of a particle left from an earlier round is dropped.
void ParticleEmitter::Play() {
    if (std::exchange(_isEmitting, true))
        return;
    _isBurstDue = true;
    _roundTime = 0;
    _owed = 0;
}

void ParticleEmitter::OnEnable() {
    WorldRenderer::OnEnable();
    if (playsOnEnable)
        Play();
}

// Unlike Stop alone, disabling also removes the particles that are out, so none of them reappear
// when the emitter is enabled again.
void ParticleEmitter::OnDisable() {
    WorldRenderer::OnDisable();
    Stop();
    _particles.clear();
}

void ParticleEmitter::OnUpdate() {
    Move(Time::Delta());
    if (_isEmitting)
        EmitFor(Time::Delta());
}

void ParticleEmitter::Move(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // The velocity changes before the position, so gravity already counts in the same step:
        // from rest, with gravity -10 and a step of 0.1, the velocity becomes -1 and the particle
        // moves by -0.1.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // A particle goes as soon as its age reaches its lifetime. The negated test also removes one
    // whose age or lifetime is not a number, which a plain >= would keep for good.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleEmitter::EmitFor(float seconds) {
    if (std::exchange(_isBurstDue, false))
        Emit(burst);
    // Fractions are carried over, so the rate holds at any step: at 25 a second and steps of 0.1,
    // 2.5 are owed, 2 leave and 0.5 stays, and the next step sends 3. A round that does not loop
    // counts only the time it has left.
    _owed += rate * (loops ? seconds : std::min(seconds, duration - _roundTime));
    Emit(Truncate(_owed));
    // All whole particles are written off, even those that Emit turned away at the limit, so no
    // backlog bursts out once there is room.
    _owed -= std::floor(_owed);

    _roundTime += seconds;
    if (_roundTime < duration)
        return;
    // The time past the end counts towards the next round. A step longer than several rounds still
    // gives one burst: with a duration of 0.1 and a step of 0.35, about 0.05 is left. The test
    // keeps fmod from dividing by zero.
    _roundTime = duration > 0 ? std::fmod(_roundTime, duration) : 0;
    // A looping emitter goes on and owes a burst, which comes with the next update; any other
    // stops here.
    _isEmitting = _isBurstDue = loops;
}

void ParticleEmitter::Emit(int count) {
    const int most = std::min(maxParticles, MOST_PARTICLES);
    // The warning needs both a setting above the ceiling and an emission that would pass it. The
    // exchange stands last, so the flag is raised only when the warning is really given, once for
    // each emitter.
    if (maxParticles > most && std::ssize(_particles) + count > most &&
        !std::exchange(_hasWarnedOfLimit, true))
        Log::Warning("the ParticleEmitter of {} asks for {} particles, and keeps {}", GetSceneObject().Path(),
                     maxParticles, most);
    // Particles beyond the limit are dropped, not put off. The signed size lets a negative limit
    // simply mean none.
    for (int i = 0; i < count && std::ssize(_particles) < most; ++i) {
        // The root spreads them evenly over the disc.
        const float distance = radius * std::sqrt(DrawFrom({0, 1}));
        // A full circle of 360 degrees gives the place on the disc. With a radius of 2, a draw of
        // 0.25 gives a distance of 1: a quarter of the particles fall within half the radius,
        // which is a quarter of the area.
        _particles.push_back({.position = DrawDirection(360) * distance,
                              .velocity = DrawDirection(spread) * DrawFrom(speedRange),
                              .size = DrawFrom(sizeRange),
                              .spin = DrawFrom(spinRange),
                              .lifetime = DrawFrom(lifetimeRange)});
    }
}

// Appends one quad for each particle to whatever the mesh already holds. `toSpace` leads from the
// emitter's own space to that of the mesh, and `facing` is the rotation that turns a quad to the
// viewer.
void ParticleEmitter::AddQuads(Geometry& mesh, const Matrix4& toSpace, Quaternion facing) const {
    const Rect uvRect = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    // The length of the transformed x axis stands for the scale in both directions, so an object
    // scaled by (2, 1, 1) doubles the width and the height of its particles.
    const float scale = glm::length(Vector3(toSpace[0]));
    for (const Particle& particle : _particles) {
        const float progress = Clamp01(particle.age / particle.lifetime);
        const float size = particle.size * Lerp(1.0f, endScale, progress) * scale;
        const Vector3 center = toSpace * Vector4(particle.position, 1);
        // The spin applies first, in the quad's own plane, and the turn to the viewer after it;
        // the other way round, particles would tilt away from the viewer.
        const Quaternion turn = facing * AngleAxis(particle.spin * particle.age, {0, 0, 1});
        // The quad is made around the origin so that it turns about its centre, and is moved into
        // place afterwards.
        mesh.AddQuad({-size / 2, -size / 2, size, size}, uvRect,
                     ByteColor::From(Lerp(startColor, endColor, progress)));
        // Only the four vertices just added are touched, as those before them are already in
        // place.
        for (Vertex& vertex : std::span(mesh.vertices).last(4))
            vertex.position = center + turn * vertex.position;
    }
}

// No order means that the emitter is not drawn on its own: either nothing is out, or a
// ParticleHost stands on its object or above it.
std::optional<DrawOrder> ParticleEmitter::OrderIn(const Camera* camera) const {
    if (_particles.empty() || GetSceneObject().GetComponentInParents<ParticleHost>())
        return std::nullopt;
    return WorldRenderer::OrderIn(camera);
}

// Needs a painter with a camera, whose rotation the quads take on. The vertices are already in
// world space when they are added, so the piece is given no transform.
void ParticleEmitter::Draw(Painter& painter) {
    _mesh.Clear();
    AddQuads(_mesh, GetTransform().LocalToWorld(), painter.GetCamera()->GetTransform().Rotation());
    painter.Add({.geometry = _mesh}, {.material = material, .texture = sprite ? sprite->texture : nullptr});
    _mesh.Trim();
}

} // namespace nox
