#pragma once

#include "engine/base/Easing.h"
#include "engine/lua/Callback.h"
#include "engine/motion/TweenEnums.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace nox {

/// What a sequence consists of. Shared by ownership. Main thread only.
class SequenceElement : public Object {
    NOX_CLASS(SequenceElement, Object);

public:
    virtual TweenType Type() const = 0;
    /// From its place in a sequence to its end, in seconds.
    virtual double Span() const = 0;

    /// Ends it where it stands, and lets go of its functions. Scripts may go on using it, to no effect.
    virtual void Kill() = 0;

protected:
    friend class Sequence;

    /// Shows the state at `time` after its place; a negative time is before it. Only going forward calls
    /// back.
    virtual void Seek(double time) = 0;

    /// A sequence drives it, and nothing else may.
    bool _isNested = false;
};

/// How a tween is paced and named. Scripts can fill one in and give it to many tweens.
struct TweenParameters {
    Ease ease = Ease::Linear;
    /// Used in place of `ease` when set: from the fraction of time to the fraction of the way.
    Callback<float(float)> customEase;
    float delay = 0;
    /// The number of passes; negative for no end.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Runs on real time, whatever the time scale.
    bool isUnscaled = false;
    std::string id;
};

NOX_DESCRIBED(TweenParameters);

/// Something that changes over time, and plays from the moment `Tweens` makes it until it completes or is
/// killed. A callback may do anything to any tween, and what it throws is logged.
class Tween : public SequenceElement {
    NOX_CLASS(Tween, SequenceElement);

public:
    TweenParameters parameters;
    Callback<void()> onStart;
    Callback<void()> onUpdate;
    /// At the end of each pass.
    Callback<void()> onStepComplete;
    Callback<void()> onComplete;

    /// The length of one pass.
    virtual double Duration() const = 0;
    double Span() const final;

    bool IsActive() const { return !_isKilled; }
    bool IsPlaying() const { return !_isKilled && !_isPaused; }
    void SetPaused(bool isPaused) { _isPaused = isPaused; }

    Tween& SetEase(Ease ease);
    Tween& SetLoops(int count, LoopType type);
    /// Ties the tween to the life of an object.
    Tween& SetLink(SceneObject& object, LinkBehaviour behaviour);

    /// Jumps to the end, with the callbacks. One that loops without end finishes its present pass.
    void Complete();
    void Kill() override;
    void Stop(bool completes) { completes && !_isNested ? Complete() : Kill(); }

protected:
    /// Once, when the delay is over.
    virtual void Begin() {}
    /// `progress` is eased, and may overshoot.
    virtual void Show(float progress, int64_t pass) = 0;
    /// When the present pass gives way to another.
    virtual void EndPass(bool /*isReversed*/, bool /*isForward*/) {}
    /// When time has gone back to before the start.
    virtual void Rewind() { Show(0, 0); }
    virtual bool HasLostTarget() const { return false; }

    bool HasBegun() const { return _hasBegun; }
    bool IsYoyo() const { return parameters.loopType == LoopType::Yoyo; }

private:
    friend class Tweens;

    void Step(float scaledDelta, float unscaledDelta);
    void Seek(double time) final;
    void ShowAt(double time, bool isAtEnd);
    double TotalDuration() const;
    void Call(const Callback<void()>& callback) const;

    Handle<SceneObject> _link;
    std::optional<LinkBehaviour> _linkBehaviour;
    double _elapsed = 0;
    /// What is shown, without the delay; negative before the start.
    double _time = -1;
    int64_t _pass = 0;
    bool _hasBegun = false;
    bool _isPaused = false;
    bool _isKilled = false;
};

} // namespace nox
