#pragma once

#include "engine/canvas/Control.h"

namespace nox {

/// The way in which a value grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
NOX_DESCRIBED(TrackDirection);

/// The base of the controls whose handle is dragged along a track, which is the handle's parent.
class TrackControl : public Control {
    NOX_CLASS(TrackControl, Control);

public:
    /// With the new value.
    Event<float> onValueChanged;

    float Value() const { return Constrain(_value); }
    void SetValue(float value);
    void SetValueSilently(float value);

    InputKind HandledKinds() const override {
        return Control::HandledKinds() | InputKind::Drag | InputKind::EndDrag;
    }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override { _drag.End(event); }
    void OnMove(MoveEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual float Constrain(float value) const = 0;
    /// The value as a share of the way from its least to its greatest, and back.
    virtual float Share() const = 0;
    virtual float ValueAt(float share) const = 0;
    /// What a navigation key adds to the share.
    virtual float KeyStep() const { return 0.1f; }
    /// The share of the track that the handle covers.
    virtual float HandleShare() const { return 0; }
    virtual UiTransform* Track() const;
    virtual void PlaceParts();

    /// Places the parts, unless the fields are still being set.
    void ShowValue();
    /// Anchors a part between two shares of the way.
    void Span(UiTransform& part, float from, float to) const;

private:
    int Axis() const {
        return _direction == TrackDirection::BottomToTop || _direction == TrackDirection::TopToBottom;
    }
    bool IsReversed() const {
        return _direction == TrackDirection::RightToLeft || _direction == TrackDirection::TopToBottom;
    }
    /// The share at which the middle of the handle would be under the pointer.
    std::optional<float> ShareUnder(const PointerEvent& event) const;

    TrackDirection _direction = TrackDirection::LeftToRight;
    Handle<UiTransform> _handle;
    /// From the press on; a cover's drag may end the press first, and then the drag takes it again.
    DragHold _drag;
    /// As it was given, so that the order in which a file sets it and its limits does not matter.
    float _value = 0;
    /// Keeps a handle that is seized off its middle from jumping.
    float _grip = 0;
};

class Slider : public TrackControl {
    NOX_CLASS(Slider, TrackControl);

private:
    float Constrain(float value) const override;
    float Share() const override { return Clamp01((Value() - _min) / (_max - _min)); }
    float ValueAt(float share) const override { return Lerp(_min, _max, share); }
    float KeyStep() const override { return _isWhole ? 1 / (_max - _min) : TrackControl::KeyStep(); }
    UiTransform* Track() const override;
    void PlaceParts() override;

    float _min = 0;
    float _max = 1;
    bool _isWhole = false;
    /// It spans its parent up to the value; a filled image is filled that far instead.
    Handle<UiTransform> _fill;
};

/// Its value runs from 0 to 1, and beyond them while its content is pulled past an end.
class Scrollbar : public TrackControl {
    NOX_CLASS(Scrollbar, TrackControl);

public:
    /// The share of the track that the handle covers.
    float Size() const { return _size; }
    void SetSize(float size);

private:
    float Constrain(float value) const override { return std::isnan(value) ? 0 : value; }
    float Share() const override { return Clamp01(Value()); }
    float ValueAt(float share) const override { return Clamp01(share); }
    float HandleShare() const override { return _size; }

    float _size = 0.2f;
};

} // namespace nox
