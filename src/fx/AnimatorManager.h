#pragma once

#include "engine/lua/Callback.h"
#include "engine/motion/Animator.h"

namespace nox {

/// Conveniences over animators and particles. It keeps no state. Main thread only.
class AnimatorManager : public Object {
    NOX_CLASS(AnimatorManager, Object);

public:
    static AnimatorManager& Instance();

    /// Has the emitters of the object, and of those below it, drawn on its canvas at 100 units to one.
    static void AddParticleToUI(SceneObject& go);

    /// Plays the state, and calls `callback` once after the time that the rest of its clip takes at the
    /// present speed, whatever is played meanwhile. An animator without a controller does neither.
    void PlayAnimator(Animator& animator, std::string_view stateName, Callback<void()> callback, int layer,
                      float normalizedTime) const;

    /// The length of the last clip of that name; 0 when there is none.
    float GetAnimationTimes(const Animator& animator, std::string_view stateName) const;

    // These two pass over inactive objects.
    void PlayAllChildParticle(const Transform& transform) const;
    void StopAllChildParticle(const Transform& transform) const;
};

} // namespace nox
