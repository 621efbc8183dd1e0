/*
 * Keeps a value and shows it as the place of a handle along a track, for sliders and scrollbars.
 * Pointer positions become a share of the track in ShareUnder, a value in ValueAt, and go through
 * SetValue, which constrains, places the parts and raises onValueChanged. Handle and fill are
 * placed by anchors relative to their parent, so they follow its size without further work.
 * Direction is dealt with only where shares meet the screen or the keys; elsewhere a share grows
 * with the value.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Image.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(TrackDirection, "Engine.TrackDirection") {
    c.About("The way in which the value of a slider or scrollbar grows.");
    c.Enumerator("LeftToRight", TrackDirection::LeftToRight);
    c.Enumerator("RightToLeft", TrackDirection::RightToLeft);
    c.Enumerator("BottomToTop", TrackDirection::BottomToTop);
    c.Enumerator("TopToBottom", TrackDirection::TopToBottom);
}

NOX_DESCRIBE(TrackControl, "Engine.TrackControl") {
    c.About("The base of the controls whose handle is dragged along a track, the handle's parent.");
    c.WatchedField("direction", &TrackControl::_direction, &TrackControl::ShowValue)
        .About("The way the value grows, a TrackDirection.");
    c.WatchedField("handle", &TrackControl::_handle, &TrackControl::ShowValue)
        .About("The rectangle that is dragged.");
    c.Field("value", &TrackControl::Value, &TrackControl::SetValue)
        .About("The value; setting it calls onValueChanged when it changes.");
    c.Field("onValueChanged", &TrackControl::onValueChanged)
        .About("The event of a change of value; listeners get the new value.");
    c.Method("SetValueSilently(value)", &TrackControl::SetValueSilently)
        .About("Sets the value without calling onValueChanged.");
}

NOX_DESCRIBE(Slider, "Engine.Slider") {
    c.About("A control whose handle is dragged between a least and a greatest value.");
    c.WatchedField("min", &Slider::_min, &Slider::ShowValue).About("The least value.");
    c.WatchedField("max", &Slider::_max, &Slider::ShowValue).About("The greatest value.");
    c.WatchedField("isWhole", &Slider::_isWhole, &Slider::ShowValue)
        .About("Whether the value is rounded to a whole number.");
    c.WatchedField("fill", &Slider::_fill, &Slider::ShowValue)
        .About(
            "A rectangle that spans its parent up to the value; a filled image is filled that far instead.");
}

NOX_DESCRIBE(Scrollbar, "Engine.Scrollbar") {
    c.About("The bar of a scroll view; its value runs from 0 to 1, and beyond them while the content is "
            "pulled past an end.");
    c.Field("size", &Scrollbar::Size, &Scrollbar::SetSize)
        .About("The share of the track that the handle covers, from 0 to 1.");
}

void TrackControl::SetValue(float value) {
    // The values are compared after constraining, so a slider that stands at its max of 10 raises
    // no event when it is set to 12.
    const float before = Value();
    SetValueSilently(value);
    if (Value() != before && RaisesEvents())
        onValueChanged.Invoke(Value());
}

void TrackControl::SetValueSilently(float value) {
    // The value is stored as given while RaisesEvents() is false, and ShowValue places nothing
    // then either; OnEnable shows it later.
    _value = RaisesEvents() ? Constrain(value) : value;
    ShowValue();
}

void TrackControl::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    const std::optional<float> share = ShareUnder(event);
    // Take is tried last, so a press that is not accepted leaves the hold alone.
    if (!share || !Accepts(event) || !_drag.Take(event))
        return;
    const bool isSeized = _handle && _handle->ContainsScreenPoint(event.position, event.pressCamera.Get());
    // Remembers how far from the value the handle was seized, so it does not jump to the cursor.
    // Seized at 0.45 with a share of 0.4, the grip is 0.05, and dragging to 0.65 gives 0.6. A
    // press beside the handle moves it there at once, with no grip.
    _grip = isSeized ? *share - Share() : 0;
    if (!isSeized)
        SetValue(ValueAt(*share));
}

void TrackControl::OnDrag(PointerEvent& event) {
    if (const std::optional<float> share = ShareUnder(event); share && Accepts(event) && _drag.Take(event))
        SetValue(ValueAt(*share - _grip));
}

void TrackControl::OnPointerUp(PointerEvent& event) {
    Control::OnPointerUp(event);
    _drag.End(event);
}

void TrackControl::OnMove(MoveEvent& event) {
    // Positive means towards greater values, whatever the direction of the track. A move across
    // the track gives 0 and is left to Control.
    const float along = event.direction[Axis()] * (IsReversed() ? -1 : 1);
    if (along != 0 && IsUsable())
        SetValue(ValueAt(Share() + along * KeyStep()));
    else
        Control::OnMove(event);
}

void TrackControl::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void TrackControl::OnDisable() {
    Control::OnDisable();
    _drag.Drop();
}

UiTransform* TrackControl::Track() const {
    return _handle ? UiTransform::Of(_handle->GetSceneObject().Parent()) : nullptr;
}

void TrackControl::PlaceParts() {
    // The handle's start runs only over the room that the handle leaves free. With a share of 0.5
    // and a handle share of 0.2 it spans 0.4 to 0.6, and at a share of 1 it ends exactly at 1.
    const float start = Share() * (1 - HandleShare());
    if (_handle)
        Span(*_handle, start, start + HandleShare());
}

void TrackControl::ShowValue() {
    if (RaisesEvents())
        PlaceParts();
}

void TrackControl::Span(UiTransform& part, float from, float to) const {
    Vector2 min(0);
    Vector2 max(1);
    // A reversed track mirrors the span, which also swaps its ends: 0.1 to 0.3 becomes 0.7 to 0.9.
    // Across the track the part fills its parent.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

std::optional<float> TrackControl::ShareUnder(const PointerEvent& event) const {
    const UiTransform* track = Track();
    const auto point = track ? track->ScreenToLocal(event.position, event.pressCamera.Get()) : std::nullopt;
    if (!point)
        return std::nullopt;
    const float across = ((*point - track->GetRect().Min()) / track->GetRect().Size())[Axis()];
    // Undoes PlaceParts for a handle centred on the pointer: at 0.5 with a handle share of 0.2,
    // (0.5 - 0.1) / 0.8 is 0.5. The result is not held between 0 and 1.
    const float share = ((IsReversed() ? 1 - across : across) - HandleShare() / 2) / (1 - HandleShare());
    // A handle that covers the whole track, or a track without length, divides by zero; there is
    // no usable share then, and callers ignore the pointer.
    return std::isfinite(share) ? std::optional(share) : std::nullopt;
}

float Slider::Constrain(float value) const {
    // Rounding comes before the limits, so the limits win: with isWhole and a max of 2.5, 2.7
    // becomes 3 and then 2.5. Since std::fmax passes over a value that is not a number, such input
    // ends at _min.
    return std::fmin(std::fmax(_isWhole ? std::round(value) : value, _min), _max);
}

UiTransform* Slider::Track() const {
    UiTransform* track = TrackControl::Track();
    // A slider without a handle can still be dragged, along the parent of its fill.
    return track || !_fill ? track : UiTransform::Of(_fill->GetSceneObject().Parent());
}

void Slider::PlaceParts() {
    TrackControl::PlaceParts();
    if (!_fill)
        return;
    // A filled image keeps its rectangle and changes only its fill amount; anything else is
    // stretched from the start of the track to the value.
    if (auto* image = _fill->GetSceneObject().GetComponent<Image>();
        image && image->GetType() == ImageType::Filled)
        image->SetFillAmount(Share());
    else
        Span(*_fill, 0, Share());
}

void Scrollbar::SetSize(float size) {
    // The scroll view can ask for less than 0 when content is pulled far past an edge, so the size
    // is limited here.
    _size = Clamp01(size);
    ShowValue();
}

} // namespace nox
