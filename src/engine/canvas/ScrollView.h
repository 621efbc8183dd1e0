#pragma once

#include "engine/canvas/Slider.h"

namespace nox {

enum class MovementType {
    Unrestricted,
    /// The content can be pulled past an edge, and springs back.
    Elastic,
    Clamped,
};
NOX_DESCRIBED(MovementType);

enum class ScrollbarVisibility {
    /// Shown whenever its axis may move.
    Permanent,
    /// Shown while the content is larger than the view.
    AutoHide,
    /// Likewise, and the view takes its room while it is hidden.
    AutoHideAndExpandViewport,
};
NOX_DESCRIBED(ScrollbarVisibility);

/// Moves a content rectangle within a view, by drags, the wheel and two optional scrollbars. It does not
/// clip: give the view a `ClipRect`. A *normalized position* is 0 at the left or bottom end and 1 at the
/// other.
class ScrollView : public UiComponent, public InputHandler {
    NOX_CLASS(ScrollView, UiComponent);

public:
    Handle<UiTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// The spring's smoothing time, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the velocity that is left after a second.
    float decelerationRate = 0.135f;
    /// Units for each notch of the wheel.
    float scrollSensitivity = 1;
    /// In units a second.
    Vector2 velocity;
    /// With the normalized position, whenever that or the bounds change.
    Event<Vector2> onValueChanged;

    ScrollView();

    /// Whether it is enabled and has content.
    bool IsActive() const { return IsActiveAndEnabled() && content; }

    virtual void StopMovement() { velocity = {}; }

    float NormalizedPosition(int axis);
    Vector2 NormalizedPosition() { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    /// The value is not held between 0 and 1.
    virtual void SetNormalizedPosition(float value, int axis);

    InputKind HandledKinds() const override;
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    struct Bar {
        Handle<Scrollbar> scrollbar;
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        float spacing = 0;
        Callback<void(float)> listener;
        Handle<Scrollbar> listenedTo;
        /// `scrollbar` as it was at the last change of the parts.
        Handle<Scrollbar> known;
    };

    /// How readily elastic content follows a drag past an edge: 0 not at all. `offset` is what would bring it
    /// back, so it is above 0 past the right and the top edge.
    virtual float RubberFactor(int /*axis*/, float /*offset*/) const { return 0.55f; }

    /// The viewport, or without one its own rectangle.
    UiTransform& View() const { return _viewport ? *_viewport : GetUiTransform(); }
    virtual void SetContentAnchoredPosition(Vector2 position);

    void OnEnable() override;
    void OnDisable() override;
    void Rebuild(LayoutPhase phase) override;
    bool ArrangesChildren() const override { return Expands(0) || Expands(1); }
    bool MayArrange() const override { return true; }
    void Arrange(int axis) override;

    const Bar& BarOf(int axis) const { return _bars[static_cast<size_t>(axis)]; }
    Bar& BarOf(int axis) { return _bars[static_cast<size_t>(axis)]; }
    /// After a change to the viewport or a bar.
    void OnPartsChanged();
    /// Whose drag moves the content.
    const DragHold& Drag() const { return _drag; }

    Handle<UiTransform> _viewport;

private:
    /// In the view's space.
    struct Bounds {
        Rect view;
        Rect content;
    };

    static void DescribeAxis(ClassBuilder<ScrollView>& c, int axis, const std::string& prefix);

    void OnLateUpdate() override;

    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    void EnsureLayout();
    void MeasureBounds();
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    /// Answers the offset that is left.
    Vector2 Coast(Vector2 offset, float seconds);
    bool HasChangedSinceReport() const;
    void RememberReported();

    // These are in ScrollViewBars.cpp.

    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();
    bool NeedsScrolling(int axis) const;
    bool Expands(int axis) const;
    /// What the bar of that axis takes from the other.
    float RoomFor(int axis) const;
    void MakeRoomFor(int axis);
    void FitView();
    void PlaceBar(int axis);
    static void ListenTo(Bar& bar, Handle<Scrollbar> scrollbar);

    std::array<Bar, 2> _bars;
    Bounds _bounds;
    Bounds _reportedBounds;
    Vector2 _reportedPosition;
    Vector2 _dragStartCursor;
    Vector2 _dragStartPosition;
    DragHold _drag;
    /// The wheel has turned in this frame.
    bool _isScrolling = false;
    bool _hasRebuiltLayout = false;
};

} // namespace nox
