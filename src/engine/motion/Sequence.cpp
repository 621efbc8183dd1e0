/*
 * Lays tweens, callbacks and other sequences along one line of time and plays them by seeking.
 * Insert, which Append, Join and AppendCallback go through, fixes an element's place and stretches
 * the duration. Once playing, Tween turns time into passes and progress, and Show, EndPass and
 * Rewind turn those into calls of SeekAll, which gives each element its own local time. Filling
 * must be over before the first pass begins.
 */
#include "engine/motion/Sequence.h"

#include "engine/base/Log.h"
#include "engine/reflect/ClassBuilder.h"

#include <algorithm>

namespace nox {
namespace {

// Playing a sequence recurses into those it holds.
constexpr int MAX_DEPTH = 32;

// The negated test also refuses NaN.
void RequireSeconds(double seconds) {
    if (!(seconds >= 0 && std::isfinite(seconds)))
        throw ArgumentError("a time of 0 or more is expected");
}

} // namespace

NOX_DESCRIBE(TweenCallback, "Engine.TweenCallback") {
    c.About("A function that a sequence calls when it reaches its place.");
    c.Constructor("(function)", [](Callback<void()> function) {
         return std::make_shared<TweenCallback>(std::move(function));
     }).About("Wraps the function, which is called with no arguments.");
}

NOX_DESCRIBE(Sequence, "Engine.Sequence") {
    c.About("Plays tweens and calls functions along one line of time; it can be filled until it begins, and "
            "it takes each element over with the delay and loops that it has then.");
    c.Method("Append(element)", &Sequence::Append)
        .About("Adds a tween, sequence or callback after the end of what is there; answers the sequence.");
    c.Method("Join(element)", &Sequence::Join)
        .About("Adds an element at the place of the one added last, to run beside it; answers the sequence.");
    c.Method("Insert(time, element)", &Sequence::Insert)
        .About("Adds an element at that time, in seconds from the start; answers the sequence.");
    c.Method("AppendInterval(seconds)", &Sequence::AppendInterval)
        .About("Adds a pause after the end of what is there; answers the sequence.");
    c.Method("AppendCallback(function)", &Sequence::AppendCallback)
        .About("Adds a call of the function, with no arguments, after the end of what is there; answers the "
               "sequence.");
}

void TweenCallback::Seek(double time) {
    if (!std::exchange(_isPassed, time >= 0) && _isPassed)
        Guarded(_function);
}

// A nested sequence is closed too, because the outer one has already counted its span.
void Sequence::RequireOpen() const {
    if (HasBegun() || _isNested || !IsActive())
        throw ArgumentError("the sequence has begun, has ended or is part of another");
}

// The checks come before the changes, so a refused element leaves the sequence as it was.
Sequence& Sequence::Insert(double place, SequenceElement& element) {
    RequireOpen();
    RequireSeconds(place);
    if (element._isNested || &element == this)
        throw ArgumentError("that is part of a sequence already");
    if (!std::isfinite(element.Span()))
        throw ArgumentError("a tween that loops without end cannot be part of a sequence");
    if (const auto* inner = dynamic_cast<const Sequence*>(&element)) {
        if (inner->_depth >= MAX_DEPTH)
            throw ArgumentError("sequences cannot nest more than {} deep", MAX_DEPTH);
        // A sequence of plain tweens has depth 1, and one that holds it has depth 2.
        _depth = std::max(_depth, inner->_depth + 1);
    }
    element._isNested = true;
    // Upper bound puts an element after those of the same place, so equals play in the order they
    // were added.
    _entries.insert(std::ranges::upper_bound(_entries, place, {}, &Entry::place),
                    {place, std::static_pointer_cast<SequenceElement>(element.shared_from_this())});
    _duration = std::max(_duration, place + element.Span());
    _lastPlace = place;
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    RequireOpen();
    RequireSeconds(seconds);
    // The last place becomes the start of the pause. With a duration of 2, a pause of 1 makes the
    // duration 3; Join then adds at 2, and Append at 3.
    _lastPlace = std::exchange(_duration, _duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback<void()> function) {
    return Append(*std::make_shared<TweenCallback>(std::move(function)));
}

// Marks the sequence itself as killed first, which is what ends a SeekAll that is still running
// when a callback kills it. The entries stay in the list, so that loop's references hold.
void Sequence::Kill() {
    Tween::Kill();
    for (const Entry& entry : _entries)
        entry.element->Kill();
}

// An ease may overshoot, and without the clamp a progress below 0 would rewind elements that have
// begun. The pass is ignored, so Incremental acts as Restart.
void Sequence::Show(float progress, int64_t) {
    SeekAll(_duration * std::clamp(progress, 0.0f, 1.0f));
}

// Brings the elements to the edge where the pass is left before the next one is shown. In Yoyo, a
// forward pass left forward ends at the duration, and a reversed one at -1, before the start, so
// that callbacks at place 0 are armed again. Otherwise the elements run to the end and are then
// rewound for a fresh pass.
void Sequence::EndPass(bool isReversed, bool isForward) {
    if (IsYoyo()) {
        SeekAll(isReversed == isForward ? -1 : _duration);
    } else if (isForward) {
        SeekAll(_duration);
        SeekAll(-1);
    }
}

// Backward in reverse order, so that of two tweens of one value the earlier has the last word.
void Sequence::SeekAll(double time) {
    const bool isForward = time >= std::exchange(_shown, time);
    // Checked on each turn, since an element's callback may kill this sequence.
    for (size_t i = 0; i < _entries.size() && IsActive(); ++i) {
        const Entry& entry = _entries[isForward ? i : _entries.size() - 1 - i];
        entry.element->Seek(time - entry.place);
    }
}

} // namespace nox
