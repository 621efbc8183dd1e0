#pragma once

#include "engine/motion/AnimatorController.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace nox {

/// One state of one animator.
class AnimationState : public Object {
    NOX_CLASS(AnimationState, Object);

public:
    AnimationState(std::shared_ptr<const AnimatorController> controller, size_t index);

    const AnimatorController::State& Definition() const { return _controller->States()[_index]; }

    /// Multiplies the animator's speed.
    float speed = 1;

private:
    friend class Animator;

    std::shared_ptr<const AnimatorController> _controller;
    size_t _index;
    /// What each track moves, found when first needed.
    std::vector<Handle<Object>> _targets;
    /// Into the clip, in seconds.
    double _time = 0;
    bool _isPlaying = false;
    /// An event exactly at `_time` is still to come.
    bool _isFresh = false;
};

/// Plays the clips of a controller's states, one state for each layer, later ones over earlier ones.
/// Enabling it starts the first state of each layer that is in none.
class Animator : public Component {
    NOX_CLASS(Animator, Component);

public:
    /// At 0 or less, the pose stands still and no event is raised.
    float speed = 1;

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// Shows the state at once, at that fraction of its clip. A negative layer means the first that has the
    /// state. An unknown state is logged, and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);

    /// Null when the controller has none of that name.
    std::shared_ptr<AnimationState> FindState(std::string_view stateName) const;

private:
    class Scheduler;

    void OnEnable() override;

    void StartIdleLayers();
    void Enter(AnimationState& state, double time);
    void Step(float delta);
    void Advance(AnimationState& state, double seconds);
    void RaiseEvents(const AnimationClip& clip, double from, double to, bool includesFrom);
    void Pose(AnimationState& state);

    std::shared_ptr<AnimatorController> _controller;
    std::vector<std::shared_ptr<AnimationState>> _states;
    /// Counts the changes of state, so that a step can tell when an event has made one.
    uint64_t _changes = 0;
    bool _isScheduled = false;
};

} // namespace nox
