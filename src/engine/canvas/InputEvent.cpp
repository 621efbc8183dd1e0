/*
 * Describes the UI event classes to the reflection layer, with their fields read-only, and
 * implements the pointer snapshot and the ownership of a widget's drag. A drag is held by storing
 * the id of one pointer: Take sets it, End clears it, and both first ask IsFreeFor, so the events
 * of other pointers leave the hold as it is.
 */
#include "engine/canvas/InputEvent.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(InputEvent, "Engine.InputEvent") {
    c.About("What comes with a UI event; a script may keep it.");
}

NOX_DESCRIBE(MoveEvent, "Engine.MoveEvent") {
    c.About("A navigation key.");
    c.ReadOnly("direction", &MoveEvent::direction)
        .About("Of length 1 along an axis: (1, 0) for right, (0, 1) for up.");
}

NOX_DESCRIBE(PointerEvent, "Engine.PointerEvent") {
    c.About("A finger, or the mouse with one of its buttons; it goes on changing as the pointer does, so "
            "Copy keeps it as it is.");
    c.ReadOnly("pointerId", &PointerEvent::pointerId)
        .About("The finger's id, or -1, -2 and -3 for the left, right and middle mouse buttons.");
    c.ReadOnly("button", &PointerEvent::button).About("The mouse button, a MouseButton; Left for a finger.");
    c.ReadOnly("position", &PointerEvent::position)
        .About("Where the pointer is, in screen pixels from the bottom left.");
    c.ReadOnly("delta", &PointerEvent::delta).About("How far it has moved since the last frame, in pixels.");
    c.ReadOnly("pressPosition", &PointerEvent::pressPosition)
        .About("Where it was pressed, in screen pixels.");
    c.ReadOnly("scrollDelta", &PointerEvent::scrollDelta)
        .About("How far the wheel turned in this frame, in notches.");
    c.ReadOnly("isDragging", &PointerEvent::isDragging)
        .About("Whether it has moved far enough since the press to be a drag.");
    c.ReadOnly("hitObject", &PointerEvent::hitObject)
        .About("The object of the foremost graphic under the pointer; nil when there is none.");
    c.ReadOnly("pressedObject", &PointerEvent::pressedObject)
        .About("The object that took the press; nil when there is none.");
    c.ReadOnly("draggedObject", &PointerEvent::draggedObject)
        .About("The object that takes the drag; nil when there is none.");
    c.ReadOnly("pressCamera", &PointerEvent::pressCamera)
        .About("The camera of the canvas that was pressed; nil for an overlay.");
    c.Method("Copy()", &PointerEvent::Copy).About("A copy that stays as this is now.");
}

std::shared_ptr<PointerEvent> PointerEvent::Copy() const {
    const auto copy = std::make_shared<PointerEvent>();
    // Assigning through the PointerState base copies the pointer's data and nothing of the event
    // object itself. A field added to PointerState is therefore copied too, but one added directly
    // to PointerEvent would not be.
    static_cast<PointerState&>(*copy) = *this;
    return copy;
}

bool DragHold::Take(const PointerEvent& event) {
    if (!IsFreeFor(event))
        return false;
    // Taking again with the same pointer changes nothing and still answers true. While -1 holds
    // the drag, an event of pointer -2 gets false and the hold stays at -1.
    _pointerId = event.pointerId;
    return true;
}

bool DragHold::End(const PointerEvent& event) {
    // With no holder this passes too, so an end without a hold answers true.
    if (!IsFreeFor(event))
        return false;
    _pointerId.reset();
    return true;
}

} // namespace nox
