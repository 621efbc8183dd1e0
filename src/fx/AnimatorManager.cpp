/*
 * Times a callback to the end of an animator state and switches particle emitters on whole
 * subtrees, for C++ and for scripts. PlayAnimator works out the delay from the controller's clip
 * data, starts the state and hands the callback to the ScheduleManager, so the call follows a
 * timer and not the animator itself. Nothing is kept between calls, so the methods need no order
 * among themselves.
 */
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
    // The controller is dereferenced unchecked: the caller must have made sure that there is one,
    // as PlayAnimator does.
    const AnimatorController& controller = *animator.Controller();
    const std::optional<size_t> state = controller.FindState(stateName, layer);
    if (!state)
        return 0;
    // A clip of 2 seconds has 1.5 left from 0.25; at an animator speed of 2 and a state speed of
    // 1.5 that takes 0.5. The clamp keeps a fraction above 1 from giving a negative time.
    const float seconds = controller.States()[*state].clip.length * (1 - Clamp01(normalizedTime));
    const float speed = animator.speed * animator.FindState(stateName)->speed;
    // A speed of 0 would divide by zero and a negative one would give a negative delay, so both
    // count as speed 1; the callback of a paused animator thus still comes.
    return speed > 0 ? seconds / speed : seconds;
}

} // namespace

NOX_DESCRIBE(AnimatorManager, "AnimatorManager") {
    c.About("Conveniences over animators and particles; it keeps no state.");
    c.StaticReadOnly("Instance", &AnimatorManager::Instance).About("The one AnimatorManager.");
    c.Static("AddParticleToUI(go)", &AnimatorManager::AddParticleToUI)
        .About("Has the particle emitters of the object, and of those below it, drawn on its canvas at 100 "
               "units to one.");
    c.Method("PlayAnimator(animator, stateName, callback, layer, normalizedTime)",
             &AnimatorManager::PlayAnimator, ANY_LAYER, 0.0f)
        .About(
            "Plays the state on the layer (-1 for the first that has it) from that fraction of its clip, and "
            "calls callback, with no arguments, once after the time that the rest of the clip takes at the "
            "present speed, whatever is played meanwhile; an animator without a controller does neither. A "
            "callback needs a ScheduleManager in the scene, without which the state plays and then the call "
            "fails; and it is called even for a state that the animator does not have.");
    c.Method("PlayAnimator(animator, stateName, callback, normalizedTime)", [](const AnimatorManager& self,
                                                                               Animator& animator,
                                                                               std::string_view stateName,
                                                                               Callback<void()> callback,
                                                                               float normalizedTime) {
         self.PlayAnimator(animator, stateName, std::move(callback), ANY_LAYER, normalizedTime);
     }).About("The same on the first layer that has the state.");
    c.Method("GetAnimationTimes(animator, stateName)", &AnimatorManager::GetAnimationTimes)
        .About("The length of the last clip of that name, in seconds; 0 when there is none.");
    c.Method("PlayAllChildParticle(transform)", &AnimatorManager::PlayAllChildParticle)
        .About("Starts every particle emitter on the object and below it.");
    c.Method("StopAllChildParticle(transform)", &AnimatorManager::StopAllChildParticle)
        .About("Stops every particle emitter on the object and below it.");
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
    // An unknown state gives 0 here, so its callback is scheduled with no delay rather than
    // dropped.
    const float seconds = SecondsLeft(animator, stateName, layer, normalizedTime);
    animator.Play(stateName, layer, normalizedTime);
    // Without a callback the ScheduleManager isn't touched, so plain playing works in a scene that
    // has none.
    if (callback)
        ScheduleManager::Instance().Once(std::move(callback), seconds);
}

float AnimatorManager::GetAnimationTimes(const Animator& animator, std::string_view stateName) const {
    if (!animator.Controller())
        return 0;
    float length = 0;
    // Compares clip names, not state names, and doesn't stop at a match: with lengths 1 and then
    // 2.5 under one name the answer is 2.5. Speeds are left out, unlike in SecondsLeft.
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
    // An emitter whose object was deactivated after PlayAllChildParticle started it isn't reached
    // here.
    for (const auto& emitter : transform.GetSceneObject().GetComponentsInChildren<ParticleEmitter>())
        emitter->Stop();
}

} // namespace nox
