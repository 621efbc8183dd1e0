/*
 * Follows a drag with a position measured in items and, when the drag ends, glides to a whole
 * item. A drag lives in `_grip` and a glide in `_glide`; starting either clears the other.
 * OnUpdate measures the grip's speed and steps the glide, and Snap turns a grip into a glide. Both
 * move through SetPosition, which tells the listeners.
 */
#include "engine/canvas/SnapScroller.h"

#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

/// The share of a drag past the first or the last item that shows.
constexpr float OVERSHOOT = 0.3f;
/// A release snaps to where its speed would have led after this long.
constexpr float FLING_SECONDS = 0.15f;

} // namespace

NOX_DESCRIBE(SnapScroller, "Engine.SnapScroller") {
    c.About("Turns drags into a position among items that comes to rest on a whole one; a drag to the left, "
            "or upwards, leads to later items. It runs on real time.");
    c.Field("isVertical", &SnapScroller::isVertical)
        .About("Whether it follows drags up and down rather than sideways.");
    c.Field("sensitivity", &SnapScroller::sensitivity)
        .About("The items that pass in a drag from one edge of the rectangle to the other.");
    c.Field("snapDuration", &SnapScroller::snapDuration)
        .About("The seconds that it takes to come to rest on an item.");
    c.ReadOnly("position", &SnapScroller::Position).About("Where it is, in items from the first.");
    c.ReadOnly("totalCount", &SnapScroller::_totalCount).About("How many items there are.");
    c.Method("ScrollTo(index, duration, easing)", &SnapScroller::ScrollTo, Ease::OutCubic)
        .About("Moves to the item at index (from 0) in duration seconds along the easing; in a loop it takes "
               "the shorter way. An index outside the items does nothing.");
}

// The laps are dropped while `_totalCount` is still the old count, since that count tells which
// item a position means. Outside a loop, a glide to an item that is gone is abandoned and the
// position is clamped.
void SnapScroller::SetTotalCount(int count) {
    if (loops && _totalCount > 0 && count != _totalCount)
        DropLaps();
    _totalCount = count;
    if (count == 0 ||
        (_glide && WithinItems(static_cast<float>(_glide->to)) != static_cast<float>(_glide->to)))
        _glide.reset();
    SetPosition(WithinItems(_position));
}

void SnapScroller::ScrollTo(int index, float duration, Ease easing) {
    if (index < 0 || index >= _totalCount)
        return;
    // Picks the nearest copy of the item among the laps. With 5 items, position 4 and index 0, (4
    // - 0) / 5 rounds to 1, so the goal becomes 5: one step on, not four back.
    if (loops)
        index += _totalCount * Truncate(std::round((double{_position} - index) / _totalCount));
    // A drag under way loses its hold: its later moves find no grip, and its end has nothing to
    // snap.
    _grip.reset();
    _glide = Glide{_position, index, duration, easing};
}

void SnapScroller::OnBeginDrag(PointerEvent& event) {
    const std::optional<float> cursor = CursorOf(event);
    if (!event.IsPrimary() || !cursor || !_drag.Take(event))
        return;
    _glide.reset();
    _grip = Grip{_position, *cursor, _position};
}

void SnapScroller::OnDrag(PointerEvent& event) {
    const std::optional<float> cursor = CursorOf(event);
    if (!event.IsPrimary() || !cursor || !_grip || !_drag.IsHeldBy(event))
        return;
    const float pulled = _grip->startPosition + *cursor - _grip->startCursor;
    // Among the items both ends of the Lerp are equal. With 5 items, a pull to 5 shows as 4 + 0.3
    // = 4.3.
    SetPosition(Lerp(WithinItems(pulled), pulled, OVERSHOOT));
}

void SnapScroller::OnEndDrag(PointerEvent& event) {
    if (event.IsPrimary() && _drag.End(event))
        Snap();
}

void SnapScroller::OnDisable() {
    UiComponent::OnDisable();
    _drag.Drop();
    Snap();
}

void SnapScroller::OnUpdate() {
    if (const float seconds = Time::UnscaledDelta(); _grip && seconds > 0) {
        const float moved = _position - std::exchange(_grip->lastPosition, _position);
        _grip->velocity = Lerp(_grip->velocity, moved / seconds, seconds * 10);
    }
    if (_glide)
        StepGlide();
}

std::optional<float> SnapScroller::CursorOf(const PointerEvent& event) const {
    const int axis = isVertical ? 1 : 0;
    const std::optional<Vector2> point =
        GetUiTransform().ScreenToLocal(event.position, event.pressCamera.Get());
    if (!point)
        return std::nullopt;
    // At sensitivity 5, 100 units leftwards over a width of 500 make one item. A size of 0 gives
    // infinity or NaN, which the next line turns into no cursor.
    const float items = (*point)[axis] / GetRect().Size()[axis] * (isVertical ? sensitivity : -sensitivity);
    return std::isfinite(items) ? std::optional(items) : std::nullopt;
}

float SnapScroller::WithinItems(float position) const {
    return loops ? position : std::clamp(position, 0.0f, static_cast<float>(std::max(_totalCount - 1, 0)));
}

void SnapScroller::SetPosition(float position) {
    position = std::clamp(position, -MAX_POSITION, MAX_POSITION);
    if (std::exchange(_position, position) != position)
        onValueChanged(position);
}

// With 5 items, a goal of 12 has a surplus of 10, so position 12 becomes 2. The grip and the glide
// shift alike, which keeps the measured speed and the way left unchanged.
void SnapScroller::DropLaps() {
    const int goal = _glide ? _glide->to : Truncate(std::round(_position));
    const int surplus = goal - WrapIndex(goal, _totalCount);
    const auto shift = static_cast<float>(surplus);
    _position -= shift;
    if (_glide) {
        _glide->from -= shift;
        _glide->to -= surplus;
    }
    if (_grip) {
        _grip->startPosition -= shift;
        _grip->lastPosition -= shift;
    }
}

void SnapScroller::Snap() {
    if (const std::optional<Grip> grip = std::exchange(_grip, std::nullopt)) {
        // At position 2.4 and 5 items a second, 2.4 + 0.75 rounds to 3.
        const float rest = WithinItems(std::round(_position + grip->velocity * FLING_SECONDS));
        _glide = Glide{_position, Truncate(rest), snapDuration, Ease::OutCubic};
    }
}

void SnapScroller::StepGlide() {
    _glide->elapsed += Time::UnscaledDelta();
    // A copy, because a listener called by SetPosition may replace or clear `_glide`. For the same
    // reason it is reset before the last SetPosition, so that a ScrollTo made there survives. A
    // duration of 0 ends here without a division.
    const Glide glide = *_glide;
    const auto target = static_cast<float>(glide.to);
    if (glide.elapsed < glide.duration)
        return SetPosition(glm::mix(glide.from, target, Eased(glide.easing, glide.elapsed / glide.duration)));
    _glide.reset();
    SetPosition(target);
    if (_totalCount > 0)
        onSelectionChanged(WrapIndex(glide.to, _totalCount));
}

} // namespace nox
