/*
 * Plays a controller's states, one for each layer, by writing the values of their curves into
 * component fields. A shared Scheduler steps the enabled animators in the Motion phase; Step gives
 * each playing state its turn, and Advance moves its time, poses it, raises the events passed, and
 * then wraps around or enters the next state. An event's receiver may play another state or
 * replace the controller in the middle of this. Enter and SetController therefore raise
 * `_changes`, and code that calls out compares it afterwards to drop work that no longer applies.
 */
#include "engine/motion/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace nox {

// Holds each animator at most once, guarded by its `_isScheduled` flag. An animator joins when it
// is enabled and leaves at the end of the first step that finds it gone or disabled.
class Animator::Scheduler {
public:
    Scheduler() {
        FrameLoop::Instance().Add(Phase::Motion, [this] { Step(); });
    }

    void Add(Animator& animator) {
        if (!std::exchange(animator._isScheduled, true))
            _animators.emplace_back(animator);
    }

private:
    void Step() {
        // An animator enabled during the loop is appended, which may move the vector's storage.
        // Hence the index instead of an iterator, and the count taken beforehand, which leaves
        // newcomers for the next frame.
        for (size_t i = 0, count = _animators.size(); i < count; ++i) {
            if (Animator* animator = _animators[i].Get(); animator && animator->IsActiveAndEnabled())
                Guarded([&] { animator->Step(Time::Delta()); });
        }
        // The assignment is intended: it clears the flag of a disabled animator as its entry goes,
        // so that enabling it later adds it again.
        std::erase_if(_animators, [](const Handle<Animator>& animator) {
            return !animator || !(animator->_isScheduled = animator->IsActiveAndEnabled());
        });
    }

    std::vector<Handle<Animator>> _animators;
};

NOX_DESCRIBE(AnimationState, "Engine.AnimationState") {
    c.About("One state of one animator, with its clip.");
    c.ReadOnly("name", [](const AnimationState& self) {
         return self.Definition().name;
     }).About("The state's name.");
    c.ReadOnly("length", [](const AnimationState& self) {
         return self.Definition().clip.length;
     }).About("The length of its clip, in seconds.");
    c.ReadOnly("time", &AnimationState::_time).About("How far into its clip it is, in seconds.");
    c.ReadOnly("isPlaying", &AnimationState::_isPlaying)
        .About("Whether it is the state that its layer is in.");
    c.Property("speed", &AnimationState::speed).About("What multiplies the animator's speed for this state.");
}

NOX_DESCRIBE(Animator, "Engine.Animator") {
    c.About("Plays the clips of a controller's states, one state for each layer, later layers over earlier "
            "ones; enabling it starts the first state of each layer that is in none.");
    // Assigning goes through SetController, since the states have to be rebuilt with the
    // controller.
    c.Field("controller", &Animator::Controller, &Animator::SetController)
        .About("The controller whose states it plays; nil plays nothing.");
    c.Field("speed", &Animator::speed)
        .About("How fast it plays; at 0 or less the pose stands still and no clip event is raised.");
    c.Method("Play(stateName, layer, normalizedTime)", &Animator::Play, -1, 0.0f)
        .About("Shows the state at once, at that fraction of its clip (0 unless given), on the layer, or for "
               "-1 the first layer that has it; an unknown state is logged and changes nothing.");
    c.Method("FindState(stateName)", &Animator::FindState)
        .About("The state of that name; nil when the controller has none.");
}

// Definition() is called while the members are being initialized, so those it reads must be
// declared before `_targets`. There is one target for each track, empty until Pose looks it up.
AnimationState::AnimationState(std::shared_ptr<const AnimatorController> controller, size_t index)
    : _controller(std::move(controller)), _index(index), _targets(Definition().clip.tracks.size()) {}

// Rebuilds `_states` so that its indices match the controller's, which Play, FindState and `next`
// rely on. Playback starts over, even with the same controller; a disabled animator waits for
// OnEnable to start its layers.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    _states.clear();
    // Needed even though Enter counts too: with a null controller or a disabled animator, no state
    // is entered here.
    ++_changes;
    for (size_t i = 0; _controller && i < _controller->States().size(); ++i)
        _states.push_back(std::make_shared<AnimationState>(_controller, i));
    if (IsActiveAndEnabled())
        StartIdleLayers();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const std::optional<size_t> index = _controller ? _controller->FindState(stateName, layer) : std::nullopt;
    if (!index) {
        Log::Warning("the animator of {} has no state \"{}\"", GetSceneObject().Path(), stateName);
        return;
    }
    const std::shared_ptr<AnimationState> state = _states[*index];
    // A fraction of 0.25 in a clip of 2 seconds starts at 0.5 seconds.
    Enter(*state, state->Definition().clip.length * Clamp01(normalizedTime));
    // Posing now shows the state even when no step will follow, as with a speed of 0 or a disabled
    // animator.
    Pose(*state);
}

std::shared_ptr<AnimationState> Animator::FindState(std::string_view stateName) const {
    const std::optional<size_t> index = _controller ? _controller->FindState(stateName) : std::nullopt;
    return index ? _states[*index] : nullptr;
}

void Animator::OnEnable() {
    Service<Scheduler>().Add(*this);
    StartIdleLayers();
}

// Entering a state makes its layer busy for the rest of the loop, so the first in the list wins:
// with idle layers 0, 0, 1, the states 0 and 2 are entered.
void Animator::StartIdleLayers() {
    for (const auto& state : _states) {
        const auto holdsLayer = [&](const auto& other) {
            return other->_isPlaying && other->Definition().layer == state->Definition().layer;
        };
        if (std::ranges::none_of(_states, holdsLayer))
            Enter(*state, 0);
    }
}

// Stops the whole layer before starting the state, which keeps at most one state playing on each
// layer. Entering the state that already plays restarts it.
void Animator::Enter(AnimationState& state, double time) {
    for (const auto& other : _states) {
        if (other->Definition().layer == state.Definition().layer)
            other->_isPlaying = false;
    }
    state._isPlaying = true;
    // Lets the next Advance raise events that lie exactly at the start time, and run once even
    // when the state was entered at the end of its clip.
    state._isFresh = true;
    state._time = time;
    ++_changes;
}

void Animator::Step(float delta) {
    // A state that is entered during this step has its turn in the next.
    size_t entered = _states.size();
    for (size_t i = 0; i < _states.size() && IsActiveAndEnabled(); ++i) {
        // The copy keeps the state, and the controller it holds, alive if an event replaces
        // `_states` during Advance.
        const std::shared_ptr<AnimationState> state = _states[i];
        if (!state->_isPlaying || i == entered)
            continue;
        Advance(*state, static_cast<double>(delta) * speed * state->speed);
        entered = state->Definition().next.value_or(entered);
    }
}

void Animator::Advance(AnimationState& state, double seconds) {
    const AnimatorController::State& definition = state.Definition();
    const double length = definition.clip.length;
    const double from = state._time;
    // A clip without length cannot wrap, as fmod by 0 gives NaN, so it is treated as one that
    // ends.
    const bool loops = definition.loops && length > 0;
    // Written as a negation so that NaN is turned away along with zero, negative and infinite
    // steps. A state that does not loop rests once it has reached its end.
    if (!(seconds > 0 && std::isfinite(seconds)) || (!loops && from >= length && !state._isFresh))
        return;

    // Cleared before anything is called, so that an event that enters this state again leaves its
    // new mark in place.
    const bool wasFresh = std::exchange(state._isFresh, false);
    const bool isOver = from + seconds >= length;
    // From 1.5 in a clip of 2 seconds, a step of 1 second wraps to 0.5 when looping and stops at 2
    // otherwise. The loop's events are raised in two stretches, 1.5 to 2 here and 0 to 0.5 below.
    state._time = loops ? std::fmod(from + seconds, length) : std::min(from + seconds, length);
    const uint64_t changes = _changes;
    Pose(state);
    RaiseEvents(definition.clip, from, isOver ? length : state._time, wasFresh);
    // If a state was entered or the controller replaced meanwhile, going on would overrule that
    // choice.
    if (!isOver || changes != _changes)
        return;
    // Includes the start, or an event at 0 would be missed each time the clip wraps.
    if (loops)
        RaiseEvents(definition.clip, 0, state._time, true);
    else if (definition.next)
        Enter(*_states[*definition.next], 0);
}

// The span excludes its start and includes its end, so an event on the border of two steps is
// raised once: with steps from 0 to 0.5 and 0.5 to 1, one at 0.5 belongs to the first. Each event
// checks again whether an earlier one disabled the animator or changed its states.
void Animator::RaiseEvents(const AnimationClip& clip, double from, double to, bool includesFrom) {
    const uint64_t changes = _changes;
    for (const AnimationClip::Event& event : clip.events) {
        const bool isDue = (event.time > from || (includesFrom && event.time == from)) && event.time <= to;
        if (isDue && IsActiveAndEnabled() && changes == _changes &&
            !GetSceneObject().SendMessage(event.method, event.arguments))
            Log::Warning("nothing on {} takes the animation event {}", GetSceneObject().Path(), event.method);
    }
}

void Animator::Pose(AnimationState& state) {
    const std::vector<AnimationClip::Track>& tracks = state.Definition().clip.tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationClip::Track& track = tracks[i];
        Handle<Object>& target = state._targets[i];
        // A target is looked up once and kept; one that was destroyed or not found is sought again
        // at every pose, and its track is skipped meanwhile.
        if (!target) {
            const SceneObject* object =
                track.path.empty() ? &GetSceneObject() : GetSceneObject().FindChild(track.path);
            target = object ? object->FindComponent(*track.component) : nullptr;
        }
        if (!target)
            continue;
        // Starts from the field's current channels, so those without a curve keep their value.
        Channels value = track.field->GetChannels(target.Get());
        for (size_t channel = 0; channel < value.size(); ++channel) {
            if (!track.curves[channel].IsEmpty())
                value[channel] = track.curves[channel].Evaluate(static_cast<float>(state._time));
        }
        track.field->SetChannels(target.Get(), value);
    }
}

} // namespace nox
