#pragma once

#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace nox {

/// What comes with a UI event. It is shared by ownership, so a script may keep it.
class InputEvent : public Object {
    NOX_CLASS(InputEvent, Object);
};

/// A navigation key.
class MoveEvent : public InputEvent {
    NOX_CLASS(MoveEvent, InputEvent);

public:
    /// Of length 1, along an axis.
    Vector2 direction;
};

/// A component that passes a pointer's events on to what lies beneath its object.
struct PointerCover {
    Handle<Component> by;
    Handle<SceneObject> object;
};

struct PointerState {
    /// A finger's id, or -1, -2 and -3 for the left, right and middle mouse buttons.
    int pointerId = -1;
    MouseButton button = MouseButton::Left;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    bool isDragging = false;
    /// The object of the foremost graphic under the pointer.
    Handle<SceneObject> hitObject;
    /// The objects that took the press and that would take a drag.
    Handle<SceneObject> pressedObject;
    Handle<SceneObject> draggedObject;
    /// Of the canvas that was pressed; null for an overlay.
    Handle<Camera> pressCamera;
    /// The covers that these events are routed past, outermost first: their objects are not hit. Empty for
    /// the events of the pointer itself.
    std::vector<PointerCover> covers;
};

/// A finger, or the mouse with one of its buttons. It goes on changing as the pointer does.
class PointerEvent : public InputEvent, public PointerState {
    NOX_CLASS(PointerEvent, InputEvent);

public:
    /// One that stays as this is now.
    std::shared_ptr<PointerEvent> Copy() const;

    bool IsPrimary() const { return button == MouseButton::Left; }
};

/// Which pointer holds a widget's drag. Each pointer has its own begin and end, so from the start of one
/// pointer's drag to its end the drags of the others on the widget must change nothing.
class DragHold {
public:
    /// Takes the drag for the event's pointer unless another one holds it, and answers whether it is its.
    bool Take(const PointerEvent& event);
    bool IsHeldBy(const PointerEvent& event) const { return _pointerId == event.pointerId; }
    /// Whether the event's pointer holds the drag, or none does.
    bool IsFreeFor(const PointerEvent& event) const { return !_pointerId || IsHeldBy(event); }
    bool IsHeld() const { return _pointerId.has_value(); }
    /// Answers whether the end is the drag's own, as `IsFreeFor`; from then on no pointer holds it.
    bool End(const PointerEvent& event);
    /// For a widget that has been disabled, and so hears no end.
    void Drop() { _pointerId.reset(); }

private:
    std::optional<int> _pointerId;
};

/// The kinds of UI event, as bits of a set. A new kind goes last, with its delivery in UiEvents.cpp, which
/// checks that the two lists agree.
enum class InputKind : uint32_t {
    PointerEnter = 1 << 0,
    PointerExit = 1 << 1,
    PointerDown = 1 << 2,
    PointerUp = 1 << 3,
    PointerClick = 1 << 4,
    InitializePotentialDrag = 1 << 5,
    BeginDrag = 1 << 6,
    Drag = 1 << 7,
    EndDrag = 1 << 8,
    Drop = 1 << 9,
    Scroll = 1 << 10,
    Select = 1 << 11,
    UpdateSelected = 1 << 12,
    Deselect = 1 << 13,
    Move = 1 << 14,
    Submit = 1 << 15,
    Cancel = 1 << 16,
};

constexpr InputKind operator|(InputKind left, InputKind right) {
    return static_cast<InputKind>(static_cast<uint32_t>(left) | static_cast<uint32_t>(right));
}

/// For a component that takes UI events while it is enabled. An event goes to the nearest object, from the
/// one that was hit upwards, with a handler of its kind, and there to every such handler. Begin and end of a
/// drag go to the object that handles `Drag`. A handler may destroy anything, and what it throws is logged.
class InputHandler {
public:
    virtual InputKind HandledKinds() const = 0;

    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
    virtual void OnPointerDown(PointerEvent&) {}
    /// Also when a drag that another object takes ends the press.
    virtual void OnPointerUp(PointerEvent&) {}
    virtual void OnPointerClick(PointerEvent&) {}
    /// At the press, before it is known whether a drag follows.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    virtual void OnDrop(PointerEvent&) {}
    virtual void OnScroll(PointerEvent&) {}

    // These go to the selected object.

    virtual void OnSelect(InputEvent&) {}
    /// In every frame.
    virtual void OnUpdateSelected(InputEvent&) {}
    virtual void OnDeselect(InputEvent&) {}
    virtual void OnMove(MoveEvent&) {}
    virtual void OnSubmit(InputEvent&) {}
    virtual void OnCancel(InputEvent&) {}

protected:
    virtual ~InputHandler() = default;
};

} // namespace nox
