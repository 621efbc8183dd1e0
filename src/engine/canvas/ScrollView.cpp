/*
 * Moves a content rectangle under a view in response to drags, the wheel, scrollbars and its own
 * momentum. Input handlers work out a wanted anchored position, correct it with CalculateOffset
 * and pass it to SetContentAnchoredPosition. Once a frame OnLateUpdate lets the content coast or
 * spring back, then updates the bars and raises onValueChanged if anything differs from the last
 * report. Everything reads the cached _bounds, so UpdateBounds has to run after whatever moves or
 * resizes the content and before any offset or position is calculated.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

// An overshoot this small counts as being at the edge, so rounding in the bounds does not start
// the spring.
constexpr float EDGE_TOLERANCE = 0.001f;
/// In units a second. Anything slower stops.
constexpr float MIN_SPEED = 1;

// Compares the squared distance: points less than 1e-5 units apart count as the same.
bool IsNear(Vector2 left, Vector2 right) {
    return glm::dot(left - right, left - right) < 1e-10f;
}

bool IsNear(const Rect& left, const Rect& right) {
    return IsNear(left.Center(), right.Center()) && IsNear(left.Size() / 2.0f, right.Size() / 2.0f);
}

/// How far past its edge content shows when it is pulled `over` past it.
float Rubber(float over, float viewSize, float factor) {
    // The result keeps the sign of `over` and nears viewSize without reaching it, so a pull meets
    // more and more resistance. With over 100, viewSize 200 and factor 0.55 it is (1 - 1 / 1.275)
    // * 200, about 43. A view without size would divide by zero and gives 0.
    return viewSize > 0 ? std::copysign((1 - 1 / (std::abs(over) * factor / viewSize + 1)) * viewSize, over)
                        : 0;
}

/// One step of a critically damped spring.
float Spring(float current, float target, float& speed, float smoothTime, float seconds) {
    // The floor keeps a smoothing time of 0 from dividing by zero; the spring is then merely very
    // stiff.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * seconds;
    // Approximates exp(-x) and stays between 0 and 1 for any x from 0 up, so a long frame cannot
    // make the spring blow up. A smoothing time of 0.1 and a step of 0.02 seconds give x = 0.4 and
    // a decay of about 0.67.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float push = (speed + omega * change) * seconds;
    speed = (speed - omega * push) * decay;
    const float next = target + (change + push) * decay;
    // A step that would carry the value across the target ends exactly on it, at rest, so the
    // content does not swing to and fro about the edge.
    if ((target > current) != (next > target))
        return next;
    speed = 0;
    return target;
}

} // namespace

NOX_DESCRIBE(MovementType, "Engine.MovementType") {
    c.About("What happens when scrolled content reaches an edge.");
    c.Enumerator("Unrestricted", MovementType::Unrestricted).About("It goes on past the edge.");
    c.Enumerator("Elastic", MovementType::Elastic).About("It can be pulled past an edge, and springs back.");
    c.Enumerator("Clamped", MovementType::Clamped).About("It stops at the edge.");
}

NOX_DESCRIBE(ScrollbarVisibility, "Engine.ScrollbarVisibility") {
    c.About("When a scroll view shows a scrollbar.");
    c.Enumerator("Permanent", ScrollbarVisibility::Permanent).About("Whenever its axis may move.");
    c.Enumerator("AutoHide", ScrollbarVisibility::AutoHide)
        .About("While the content is larger than the view.");
    c.Enumerator("AutoHideAndExpandViewport", ScrollbarVisibility::AutoHideAndExpandViewport)
        .About("Likewise, and the view takes its room while it is hidden.");
}

NOX_DESCRIBE(ScrollView, "Engine.ScrollView") {
    c.About(
        "Moves a content rectangle within a view by drags, the wheel and two optional scrollbars; give the "
        "view a ClipRect to clip. A normalized position is 0 at the left or bottom end and 1 at the other.");
    c.Field("content", &ScrollView::content).About("The rectangle that moves.");
    c.WatchedField("viewport", &ScrollView::_viewport, &ScrollView::OnPartsChanged)
        .About("The rectangle that it is seen through; nil means the view's own.");
    c.Field("horizontal", &ScrollView::horizontal).About("Whether it moves sideways.");
    c.Field("vertical", &ScrollView::vertical).About("Whether it moves up and down.");
    c.Field("movementType", &ScrollView::movementType).About("What happens at an edge, a MovementType.");
    c.Field("elasticity", &ScrollView::elasticity)
        .About("The spring's smoothing time, in seconds, of Elastic movement.");
    c.Field("inertia", &ScrollView::inertia).About("Whether the content goes on moving after a drag.");
    c.Field("decelerationRate", &ScrollView::decelerationRate)
        .About("The share of the velocity that is left after a second of coasting.");
    c.Field("scrollSensitivity", &ScrollView::scrollSensitivity).About("Units for each notch of the wheel.");
    c.Field("onValueChanged", &ScrollView::onValueChanged)
        .About("The event of a move; listeners get the normalized position as a Vector2, whenever it or the "
               "bounds change.");
    c.NestedType<MovementType>();
    c.NestedType<ScrollbarVisibility>();
    ScrollView::DescribeAxis(c, 0, "horizontal");
    ScrollView::DescribeAxis(c, 1, "vertical");
    c.Property("velocity", &ScrollView::velocity).About("The speed of the content, in units a second.");
    c.Property(
         "normalizedPosition", [](ScrollView& self) { return self.NormalizedPosition(); },
         [](ScrollView& self, Vector2 position) {
             self.SetNormalizedPosition(position.x, 0);
             self.SetNormalizedPosition(position.y, 1);
         })
        .About("The position along both axes, each 0 at the left or bottom end and 1 at the other.");
    c.Method("IsActive()", &ScrollView::IsActive).About("Whether it is enabled and has content.");
    c.Method("StopMovement()", &ScrollView::StopMovement).About("Stops the coasting and the spring at once.");
}

// Describes the members that exist once per axis, with names built from the prefix: axis 0 with
// "horizontal" yields horizontalScrollbar, horizontalScrollbarVisibility,
// horizontalScrollbarSpacing and horizontalNormalizedPosition.
void ScrollView::DescribeAxis(ClassBuilder<ScrollView>& c, int axis, const std::string& prefix) {
    const auto barField = [&]<class Value>(const char* suffix, Value Bar::*member) {
        return c.Field(
            prefix + suffix, [=](ScrollView& self) { return self.BarOf(axis).*member; },
            [=](ScrollView& self, Value value) {
                // The bar has to be changed first: OnPartsChanged compares the new scrollbar with
                // the known one to decide whom to listen to.
                self.BarOf(axis).*member = value;
                self.OnPartsChanged();
            });
    };
    barField("Scrollbar", &Bar::scrollbar).About("The scrollbar of this axis; nil for none.");
    barField("ScrollbarVisibility", &Bar::visibility)
        .About("When the scrollbar of this axis shows, a ScrollbarVisibility.");
    barField("ScrollbarSpacing", &Bar::spacing)
        .About("The room between the view and the scrollbar of this axis.");
    c.Property(
         prefix + "NormalizedPosition", [axis](ScrollView& self) { return self.NormalizedPosition(axis); },
         [axis](ScrollView& self, float value) { self.SetNormalizedPosition(value, axis); })
        .About("The position along this axis: 0 at the left or bottom end and 1 at the other; it is not held "
               "between them.");
}

ScrollView::ScrollView() {
    for (int axis = 0; axis < 2; ++axis) {
        // Each bar keeps its callback as a member because ListenTo must hand RemoveListener the
        // same one that it gave AddListener. The callback holds a Handle and tests it, so it does
        // nothing once the view is gone.
        BarOf(axis).listener = [self = Handle<ScrollView>(this), axis](float value) {
            if (self)
                self->SetNormalizedPosition(value, axis);
        };
    }
}

float ScrollView::NormalizedPosition(int axis) {
    UpdateBounds();
    // How far the view's lower edge lies above the content's. With the view from 0 to 100 and the
    // content from -50 to 250, scrolled is 50 and hidden 200, which makes the position 0.25.
    const float scrolled = _bounds.view.Min()[axis] - _bounds.content.Min()[axis];
    const float hidden = _bounds.content.Size()[axis] - _bounds.view.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 1e-6f * _bounds.content.Size()[axis])
        return scrolled > 0 ? 1 : 0;
    return scrolled / hidden;
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
    // The layout has to be up to date first, or the shift would be worked out from sizes that are
    // about to change.
    EnsureLayout();
    if (!content)
        return;
    UpdateBounds();
    const float hidden = _bounds.content.Size()[axis] - _bounds.view.Size()[axis];
    // The inverse of NormalizedPosition. With the view's minimum at 0, the content's at -50 and
    // 200 hidden, a value of 0.5 gives 0 - 100 + 50 = -50, which puts the content's minimum at
    // -100.
    const float shift = _bounds.view.Min()[axis] - value * hidden - _bounds.content.Min()[axis];
    // UpdateScrollbars sets a bar's value, and the bar's listener can lead back here with the
    // position the content already has. Ignoring such tiny shifts keeps that echo from clearing
    // the velocity and ending the coasting.
    if (std::abs(shift) > 0.01f) {
        Vector2 position = content->AnchoredPosition();
        position[axis] += shift;
        content->SetAnchoredPosition(position);
        velocity[axis] = 0;
        UpdateBounds();
    }
}

InputKind ScrollView::HandledKinds() const {
    using enum InputKind;
    return InitializePotentialDrag | BeginDrag | Drag | EndDrag | Scroll;
}

void ScrollView::OnInitializePotentialDrag(PointerEvent& event) {
    // A press stops coasting content at once, before it is known whether a drag will follow.
    if (event.IsPrimary() && _drag.IsFreeFor(event))
        velocity = {};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    // Take comes last, so that a pointer turned away by the other tests does not get hold of the
    // drag.
    if (!event.IsPrimary() || !IsActive() || !_drag.Take(event))
        return;
    UpdateBounds();
    // Cursor and content position are both kept from the start of the drag; OnDrag measures from
    // this pair.
    _dragStartCursor = View().ScreenToLocal(event.position, event.pressCamera.Get()).value_or(Vector2());
    _dragStartPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    const std::optional<Vector2> cursor = View().ScreenToLocal(event.position, event.pressCamera.Get());
    if (!_drag.IsHeldBy(event) || !event.IsPrimary() || !IsActive() || !cursor)
        return;
    UpdateBounds();
    // Measured from the start of the drag and not from the previous event, so corrections at an
    // edge do not add up, and the content meets the cursor again when it returns.
    Vector2 position = _dragStartPosition + *cursor - _dragStartCursor;
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // Adding the offset has put the content exactly at its edge; elastic content is now let past
    // it by the softened amount. An offset of -100 in a view of 200 leaves it about 43 units past
    // the edge instead of 100.
    for (int axis = 0; axis < 2 && movementType == MovementType::Elastic; ++axis)
        position[axis] -= Rubber(offset[axis], _bounds.view.Size()[axis], RubberFactor(axis, offset[axis]));
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (event.IsPrimary())
        _drag.End(event);
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!IsActive())
        return;
    EnsureLayout();
    UpdateBounds();
    // The vertical sign is turned because the content moves against the view: a positive
    // scrollDelta.y lowers the content and shows what is above.
    Vector2 delta(event.scrollDelta.x, -event.scrollDelta.y);
    // A view with one axis takes whichever way the wheel has turned more.
    for (int axis = 0; axis < 2; ++axis) {
        // With only `horizontal` set, a delta of (1, -3) becomes (-3, -3), and
        // SetContentAnchoredPosition then ignores the y part.
        if (Moves(axis) && !Moves(1 - axis) && std::abs(delta[1 - axis]) > std::abs(delta[axis]))
            delta[axis] = delta[1 - axis];
    }
    // Stays set until the end of OnLateUpdate, where it softens the spring for this frame.
    _isScrolling |= delta != Vector2();
    delta *= scrollSensitivity;
    // Clamped content must not pass the edge even for a moment. Elastic content may, and Coast
    // brings it back.
    if (movementType == MovementType::Clamped)
        delta += CalculateOffset(delta);
    SetContentAnchoredPosition(content->AnchoredPosition() + delta);
}

// Needs content to be set. An axis that may not move keeps its current coordinate, so callers can
// pass both coordinates without checking.
void ScrollView::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content->AnchoredPosition();
    position = {horizontal ? position.x : current.x, vertical ? position.y : current.y};
    if (!IsNear(position, current)) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollView::OnEnable() {
    UiComponent::OnEnable();
    OnPartsChanged();
}

void ScrollView::OnDisable() {
    UiComponent::OnDisable();
    for (Bar& bar : _bars)
        ListenTo(bar, nullptr);
    // Outside an enabled view, OnPartsChanged listens only to a bar that was replaced since the
    // last change, so the bars let go above stay let go. It also queues the rebuild and marks the
    // layout.
    OnPartsChanged();
    _drag.Drop();
    // Without a rebuilt layout on record, EnsureLayout forces a fresh one when the view is next
    // used after being enabled.
    _isScrolling = _hasRebuiltLayout = false;
    velocity = {};
}

void ScrollView::OnLateUpdate() {
    if (content)
        EnsureLayout();
    if (!IsActive())
        return;
    UpdateBounds();
    const float seconds = Time::UnscaledDelta();
    Vector2 offset = CalculateOffset({});
    // A held drag alone decides the position. Otherwise a step is needed while the content is out
    // of bounds or still has speed.
    if (!_drag.IsHeld() && !(IsNear(offset, {}) && IsNear(velocity, {})))
        offset = Coast(offset, seconds);
    // Tracks the drag's speed smoothly, ready for coasting on release. A move of 10 units in 0.02
    // seconds is 500 units a second; the blend is 0.2, so a velocity of 0 becomes 100. The test
    // for seconds avoids dividing by zero in a frame without length.
    if (_drag.IsHeld() && inertia && seconds > 0)
        velocity = Lerp(velocity, (content->AnchoredPosition() - _reportedPosition) / seconds, seconds * 10);
    _isScrolling = false;

    // The bars are set before listeners run, so listeners find them up to date. Remembering comes
    // last, so a move made by a listener counts as reported and does not raise the event again in
    // the next frame.
    if (HasChangedSinceReport()) {
        UpdateScrollbars(offset);
        Guarded([this] { onValueChanged.Invoke(NormalizedPosition()); });
        RememberReported();
    }
    // Runs even without a reported change, because `horizontal` and `vertical` are plain fields
    // that can be switched while the content rests.
    UpdateScrollbarVisibility();
}

void ScrollView::Rebuild(LayoutPhase phase) {
    // Bounds are meaningful only when the layout pass has settled the sizes, so the earlier phases
    // are ignored.
    if (phase != LayoutPhase::After)
        return;
    _hasRebuiltLayout = true;
    UpdateBounds();
    UpdateScrollbars({});
    // Makes the fresh layout the baseline: OnLateUpdate then reports only what changes after it.
    RememberReported();
}

void ScrollView::EnsureLayout() {
    // Runs the canvas update at once if this view has not been through a layout since it was
    // enabled; afterwards this costs only the test.
    if (!_hasRebuiltLayout && IsActiveAndEnabled())
        CanvasUpdater::Instance().Update();
}

void ScrollView::MeasureBounds() {
    _bounds = {View().GetRect(), content ? content->BoundsIn(View()) : Rect()};
}

/// Content that is smaller than the view counts as large as it, grown away from its pivot.
void ScrollView::UpdateBounds() {
    MeasureBounds();
    if (!content)
        return;
    // Content 60 wide from 10 in a view from 0 to 100 has an excess of 40. With a pivot of 0.5 it
    // counts as running from -10 to 90, so the offset is 10 and the real content comes to rest in
    // the middle. The pivot thus decides where small content settles.
    const Vector2 excess = glm::max(_bounds.view.Size() - _bounds.content.Size(), 0.0f);
    const Vector2 min = _bounds.content.Min() - excess * content->Pivot();
    const Vector2 size = glm::max(_bounds.view.Size(), _bounds.content.Size());
    _bounds.content = {min.x, min.y, size.x, size.y};
}

/// What brings the content back within its limits, after a move by `delta`.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    // atMin is negative when the content's lower edge has come inside the view, atMax positive
    // when its upper edge has. UpdateBounds makes the content at least as large as the view, so
    // not both can call for a correction.
    const Vector2 atMin = _bounds.view.Min() - (_bounds.content.Min() + delta);
    const Vector2 atMax = _bounds.view.Max() - (_bounds.content.Max() + delta);
    for (int axis = 0; axis < 2; ++axis) {
        if (Moves(axis))
            offset[axis] = atMin[axis] < -EDGE_TOLERANCE  ? atMin[axis]
                           : atMax[axis] > EDGE_TOLERANCE ? atMax[axis]
                                                          : 0;
    }
    return offset;
}

// Moves the content by one frame without a drag, each axis for itself: out of bounds elastic
// content springs back, and everything else coasts. Relies on content being set and on bounds that
// match its current position.
Vector2 ScrollView::Coast(Vector2 offset, float seconds) {
    const Vector2 current = content->AnchoredPosition();
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        // A reference, so both the spring and the slowing below write straight to the velocity.
        // Slowing uses a power of the elapsed time and so does not depend on the frame rate: at a
        // rate of 0.135, a speed of 1000 is 135 after one second, however many frames that took.
        float& speed = velocity[axis];
        // The spring's smoothing time is tripled in a frame in which the wheel has turned, so it
        // pulls less hard against the scrolling.
        const bool springs = movementType == MovementType::Elastic && offset[axis] != 0;
        if (springs)
            position[axis] = Spring(current[axis], current[axis] + offset[axis], speed,
                                    elasticity * (_isScrolling ? 3 : 1), seconds);
        else
            speed = inertia ? speed * std::pow(decelerationRate, seconds) : 0;
        // Written as a negated comparison so that a speed that is not a number becomes 0 too.
        if (!(std::abs(speed) >= MIN_SPEED))
            speed = 0;
        if (!springs)
            position[axis] += speed * seconds;
    }
    // The step may have overshot, so the offset is worked out again for the new position, and the
    // content ends at the edge within the same frame.
    if (movementType == MovementType::Clamped) {
        offset = CalculateOffset(position - current);
        position += offset;
    }
    SetContentAnchoredPosition(position);
    return offset;
}

bool ScrollView::HasChangedSinceReport() const {
    // The position is compared as well as the bounds, since small content is measured as grown and
    // the two need not change alike. Needs content to be set.
    return !IsNear(_bounds.view, _reportedBounds.view) || !IsNear(_bounds.content, _reportedBounds.content) ||
           !IsNear(content->AnchoredPosition(), _reportedPosition);
}

void ScrollView::RememberReported() {
    _reportedPosition = content ? content->AnchoredPosition() : Vector2();
    _reportedBounds = _bounds;
}

} // namespace nox
