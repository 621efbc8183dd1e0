/*
 * Drives a tween from elapsed time to a shown value and its callbacks. Step, for tweens that play
 * on their own, checks the link, adds the frame's time and calls Seek; a sequence calls Seek
 * directly. Seek takes off the delay, clamps the time and reports, while ShowAt finds the pass and
 * the eased progress and hands them to the derived class. Callbacks may kill or complete the tween
 * midway, so the state is written before they run and tested again after.
 */
#include "engine/motion/Tween.h"

#include "engine/base/Log.h"
#include "engine/reflect/ClassBuilder.h"

#include <limits>

namespace nox {
namespace {

// Frame times do not add up exactly, and a tween must not take an extra frame for that.
constexpr double MARGIN = 1e-6;

// However short the pass, one frame reports no more of them than this.
constexpr int64_t MAX_STEPS_REPORTED = 100;

} // namespace

NOX_DESCRIBE(SequenceElement, "Engine.SequenceElement") {
    c.About("What a sequence consists of: a tween, a sequence or a callback.");
    c.ReadOnly("type", &SequenceElement::Type).About("Which of those it is, a TweenType.");
}

NOX_DESCRIBE(TweenParameters, "Engine.TweenParameters") {
    c.About("How a tween is paced and named; fill one in and give it to many tweens with SetParameters. "
            "Copied when it crosses into or out of Lua.");
    c.Constructor("()", [] {
         return TweenParameters();
     }).About("Makes one with the defaults: linear, no delay, one pass.");
    c.Field("ease", &TweenParameters::ease).About("The curve of its movement, an Ease.");
    c.Property("customEase", &TweenParameters::customEase)
        .About("Used in place of ease when set: gets the fraction of time, from 0 to 1, and answers the "
               "fraction of the way; nil for none.");
    c.Field("delay", &TweenParameters::delay).About("The seconds before it begins.");
    c.Field("loops", &TweenParameters::loops).About("The number of passes; -1 for no end.");
    c.Field("loopType", &TweenParameters::loopType).About("How a pass follows the one before, a LoopType.");
    c.Field("isUnscaled", &TweenParameters::isUnscaled)
        .About("Whether it runs on real time, whatever Time.timeScale is.");
    c.Field("id", &TweenParameters::id).About("The text that Tweens.Kill finds it by; empty for none.");
}

NOX_DESCRIBE(Tween, "Engine.Tween") {
    c.About("Something that changes over time, from the moment it is made until it completes or is killed.");
    c.ReadOnly("duration", &Tween::Duration).About("The length of one pass, in seconds.");
    c.ReadOnly("isActive", &Tween::IsActive).About("Whether it has neither completed nor been killed.");
    c.ReadOnly("isPlaying", &Tween::IsPlaying).About("Whether it is active and not paused.");
}

// A count of 0 is one pass. An endless tween of no duration also counts as one pass, so its total
// is 0 and it ends at once.
double Tween::TotalDuration() const {
    if (parameters.loops < 0 && Duration() > 0)
        return std::numeric_limits<double>::infinity();
    return Duration() * std::max(parameters.loops, 1);
}

double Tween::Span() const {
    return std::max(0.0f, parameters.delay) + TotalDuration();
}

// Clears the custom ease, which would otherwise win over the one set here.
Tween& Tween::SetEase(Ease ease) {
    parameters.ease = ease;
    parameters.customEase = nullptr;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    parameters.loops = count;
    parameters.loopType = type;
    return *this;
}

Tween& Tween::SetLink(SceneObject& object, LinkBehaviour behaviour) {
    // The comparison relies on these two being the first and last of the enum.
    if (behaviour < LinkBehaviour::KillOnDestroy || behaviour > LinkBehaviour::CompleteOnDisable)
        throw ArgumentError("there is no link behaviour {}", static_cast<int>(behaviour));
    _link = object;
    _linkBehaviour = behaviour;
    return *this;
}

void Tween::Complete() {
    // At its end already, it is in the middle of saying so.
    if (_isNested || _time >= TotalDuration())
        return;
    // Makes an endless tween finite by ending it with the present pass: in pass 2, counted from 0,
    // the loops become 3. Span below would be infinite otherwise.
    if (parameters.loops < 0)
        parameters.loops = Truncate(static_cast<double>(_pass) + 1);
    Seek(Span());
    Kill();
}

// Dropping the functions also silences any calls still due in a Seek that is under way.
void Tween::Kill() {
    _isKilled = true;
    onStart = onUpdate = onStepComplete = onComplete = nullptr;
    parameters.customEase = nullptr;
}

void Tween::Step(float scaledDelta, float unscaledDelta) {
    if (_linkBehaviour && !_link)
        return Kill();
    // With KillOnDestroy, none of these cases applies, and the tween plays on while its object is
    // inactive.
    if (_linkBehaviour && !_link->IsActiveInScene()) {
        if (_linkBehaviour == LinkBehaviour::KillOnDisable)
            return Kill();
        if (_linkBehaviour == LinkBehaviour::CompleteOnDisable)
            return Complete();
        if (_linkBehaviour == LinkBehaviour::PauseOnDisable)
            return;
    }
    if (!_isPaused) {
        _elapsed += parameters.isUnscaled ? unscaledDelta : scaledDelta;
        Seek(_elapsed);
    }
    // The end kills here and not in Seek, because a sequence may seek a finished element back and
    // play it again.
    if (_time >= TotalDuration() || HasLostTarget())
        Kill();
}

void Tween::Seek(double time) {
    if (_isKilled || HasLostTarget())
        return Kill();
    time -= std::max(0.0f, parameters.delay);
    // Still in the delay, or back before the start. Rewind runs only if something had been shown,
    // so repeated seeks there do nothing more.
    if (time < -MARGIN) {
        _pass = 0;
        if (std::exchange(_time, -1) >= 0)
            Guarded([this] { Rewind(); });
        return;
    }
    const bool isAtEnd = time >= TotalDuration() - MARGIN;
    time = isAtEnd ? TotalDuration() : std::max(time, 0.0);
    // A sequence goes on seeking elements past their end; the clamped time is then unchanged, and
    // onComplete is not repeated.
    if (time == _time)
        return;
    const bool isForward = time > _time;
    const int64_t passBefore = _pass;
    ShowAt(time, isAtEnd);
    // A callback that has completed the tween has also reported all there was to report.
    if (!isForward || _time != time)
        return;
    Call(onUpdate);
    // The last pass has no successor to raise `_pass`, so the end adds one. Going from 0.5 to 3
    // with three passes of 1 second gives 2 - 0 + 1 = 3 calls.
    for (int64_t steps = std::min(_pass - passBefore + isAtEnd, MAX_STEPS_REPORTED); steps > 0; --steps)
        Call(onStepComplete);
    if (isAtEnd)
        Call(onComplete);
}

// Begin runs once in the tween's life, but onStart runs whenever time comes in from before the
// start, so again after a rewind.
void Tween::ShowAt(double time, bool isAtEnd) {
    const double before = std::exchange(_time, time);
    if (!std::exchange(_hasBegun, true))
        Begin();
    if (before < 0)
        Call(onStart);

    // With passes of 2 seconds, time 5 is 2.5 passes: pass 2, fraction 0.5. At the end of three
    // passes, taking one off gives pass 2 and fraction 1, not the start of a fourth. A duration of
    // 0 is at its end here, so it never divides.
    const double passes = isAtEnd ? std::max(parameters.loops, 1) : time / Duration();
    const int64_t pass = Truncate(passes) - isAtEnd;
    // Must come before `_pass` is updated, as it describes the pass being left.
    if (pass != _pass && !_isKilled)
        EndPass(IsYoyo() && _pass % 2 == 1, pass > _pass);
    _pass = pass;

    auto fraction = static_cast<float>(passes - static_cast<double>(pass));
    // Mirrored before easing, so the way back retraces the same curve.
    if (IsYoyo() && pass % 2 == 1)
        fraction = 1 - fraction;
    Guarded([&] {
        const float progress =
            parameters.customEase ? parameters.customEase(fraction) : Eased(parameters.ease, fraction);
        // The custom ease is a script function and may have killed the tween or destroyed its
        // target.
        if (!_isKilled && !HasLostTarget())
            Show(progress, pass);
    });
}

void Tween::Call(const Callback<void()>& callback) const {
    if (callback && !_isKilled)
        Guarded(callback);
}

} // namespace nox
