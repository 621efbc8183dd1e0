#pragma once

#include "engine/base/Easing.h"
#include "engine/canvas/InputEvent.h"
#include "engine/canvas/UiComponent.h"
#include "engine/lua/Callback.h"

namespace nox {

/// `index` counted round a ring of `count` places, of which there must be one at least.
inline int WrapIndex(int index, int count) {
    return (index % count + count) % count;
}

/// Turns drags into a position among items, which comes to rest on a whole one. A drag to the left, or
/// upwards, leads to later items. It moves nothing itself, and runs on real time.
class SnapScroller : public UiComponent, public InputHandler {
    NOX_CLASS(SnapScroller, UiComponent);

public:
    /// No position lies further from 0.
    static constexpr float MAX_POSITION = 1e6f;

    bool isVertical = false;
    /// The items that pass in a drag from one edge of the rectangle to the other.
    float sensitivity = 5;
    float snapDuration = 0.3f;
    /// Whether the first item follows the last.
    bool loops = false;
    Callback<void(float)> onValueChanged;
    /// With the index of the item on which it has come to rest.
    Callback<void(int)> onSelectionChanged;

    float Position() const { return _position; }
    /// Brings the position back among the items.
    void SetTotalCount(int count);
    /// In a loop it takes the shorter way. Nothing happens for an index outside the items.
    void ScrollTo(int index, float duration, Ease easing);

    InputKind HandledKinds() const override {
        return InputKind::BeginDrag | InputKind::Drag | InputKind::EndDrag;
    }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    struct Grip {
        float startPosition = 0;
        float startCursor = 0;
        /// In the frame before.
        float lastPosition = 0;
        /// In items a second.
        float velocity = 0;
    };

    struct Glide {
        float from = 0;
        int to = 0;
        float duration = 0;
        Ease easing = Ease::Linear;
        float elapsed = 0;
    };

    void OnDisable() override;
    void OnUpdate() override;

    /// How far along the pointer is, in items.
    std::optional<float> CursorOf(const PointerEvent& event) const;
    float WithinItems(float position) const;
    void SetPosition(float position);
    /// Goes back to the same place in the first lap, where it means the same item whatever the count.
    void DropLaps();
    void Snap();
    void StepGlide();

    float _position = 0;
    int _totalCount = 0;
    DragHold _drag;
    std::optional<Grip> _grip;
    std::optional<Glide> _glide;
};

} // namespace nox
