#include "fx/AnimatorManager.h"

#include "engine/base/Services.h"
#include "engine/canvas/UiParticles.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/ScheduleManager.h"

namespace nox {
namespace {

constexpr float UI_PARTICLE_SCALE = 100;
constexpr int ANY_LAYER = -1;

/// How long the state takes from that fraction of its clip to the end; 0 for an unknown one.
float SecondsLeft(const Animator& animator, std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorController& controller = *animator.Controller();
    const std::optional<size_t> state = controller.FindState(stateName, layer);
    if (!state)
        return 0;
    const float seconds = controller.States()[*state].clip.length * (1 - Clamp01(normalizedTime));
    const float speed = animator.speed * animator.FindState(stateName)->speed;
    return speed > 0 ? seconds / speed : seconds;
}

} // namespace

NOX_DESCRIBE(AnimatorManager, "AnimatorManager") {
    c.StaticReadOnly("Instance", &AnimatorManager::Instance);
    c.Static("AddParticleToUI(go)", &AnimatorManager::AddParticleToUI);
    c.Method("PlayAnimator(animator, stateName, callback, layer, normalizedTime)",
             &AnimatorManager::PlayAnimator, ANY_LAYER, 0.0f);
    c.Method("PlayAnimator(animator, stateName, callback, normalizedTime)",
             [](const AnimatorManager& self, Animator& animator, std::string_view stateName,
                Callback<void()> callback, float normalizedTime) {
                 self.PlayAnimator(animator, stateName, std::move(callback), ANY_LAYER, normalizedTime);
             });
    c.Method("GetAnimationTimes(animator, stateName)", &AnimatorManager::GetAnimationTimes);
    c.Method("PlayAllChildParticle(transform)", &AnimatorManager::PlayAllChildParticle);
    c.Method("StopAllChildParticle(transform)", &AnimatorManager::StopAllChildParticle);
}

AnimatorManager& AnimatorManager::Instance() {
    return Service<AnimatorManager>();
}

void AnimatorManager::AddParticleToUI(SceneObject& go) {
    go.AddComponent<UiParticles>().scale = UI_PARTICLE_SCALE;
}

void AnimatorManager::PlayAnimator(Animator& animator, std::string_view stateName, Callback<void()> callback,
                                   int layer, float normalizedTime) const {
    if (!animator.Controller())
        return;
    const float seconds = SecondsLeft(animator, stateName, layer, normalizedTime);
    animator.Play(stateName, layer, normalizedTime);
    if (callback)
        ScheduleManager::Instance().Once(std::move(callback), seconds);
}

float AnimatorManager::GetAnimationTimes(const Animator& animator, std::string_view stateName) const {
    if (!animator.Controller())
        return 0;
    float length = 0;
    for (const AnimatorController::State& state : animator.Controller()->States()) {
        if (state.clip.name == stateName)
            length = state.clip.length;
    }
    return length;
}

void AnimatorManager::PlayAllChildParticle(const Transform& transform) const {
    for (const auto& emitter : transform.GetSceneObject().GetComponentsInChildren<ParticleEmitter>())
        emitter->Play();
}

void AnimatorManager::StopAllChildParticle(const Transform& transform) const {
    for (const auto& emitter : transform.GetSceneObject().GetComponentsInChildren<ParticleEmitter>())
        emitter->Stop();
}

} // namespace nox
