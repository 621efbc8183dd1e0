#pragma once

#include "engine/motion/Tween.h"

#include <memory>
#include <vector>

namespace nox {

/// A function that a sequence calls when it reaches its place.
class TweenCallback : public SequenceElement {
    NOX_CLASS(TweenCallback, SequenceElement);

public:
    explicit TweenCallback(Callback<void()> function) : _function(std::move(function)) {}

    TweenType Type() const override { return TweenType::Callback; }
    double Span() const override { return 0; }
    void Kill() override { _function = nullptr; }

private:
    void Seek(double time) override;

    Callback<void()> _function;
    bool _isPassed = false;
};

/// Plays tweens and calls functions along one line of time. It can be filled until it begins. It takes an
/// element over with the delay and loops that it has then; the element's id and link no longer count.
class Sequence : public Tween {
    NOX_CLASS(Sequence, Tween);

public:
    TweenType Type() const override { return TweenType::Sequence; }
    double Duration() const override { return _duration; }
    void Kill() override;

    Sequence& Append(SequenceElement& element) { return Insert(_duration, element); }
    /// At the place of the element added last.
    Sequence& Join(SequenceElement& element) { return Insert(_lastPlace, element); }
    Sequence& Insert(double place, SequenceElement& element);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(Callback<void()> function);

private:
    struct Entry {
        double place;
        std::shared_ptr<SequenceElement> element;
    };

    void Show(float progress, int64_t pass) override;
    void EndPass(bool isReversed, bool isForward) override;
    void Rewind() override { SeekAll(-1); }
    void SeekAll(double time);
    void RequireOpen() const;

    /// In order of place.
    std::vector<Entry> _entries;
    double _duration = 0;
    double _lastPlace = 0;
    double _shown = -1;
    int _depth = 1;
};

} // namespace nox
