#include "engine/canvas/InputEvent.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(InputEvent, "Engine.InputEvent") {}

NOX_DESCRIBE(MoveEvent, "Engine.MoveEvent") {
    c.ReadOnly("direction", &MoveEvent::direction);
}

NOX_DESCRIBE(PointerEvent, "Engine.PointerEvent") {
    c.ReadOnly("pointerId", &PointerEvent::pointerId);
    c.ReadOnly("button", &PointerEvent::button);
    c.ReadOnly("position", &PointerEvent::position);
    c.ReadOnly("delta", &PointerEvent::delta);
    c.ReadOnly("pressPosition", &PointerEvent::pressPosition);
    c.ReadOnly("scrollDelta", &PointerEvent::scrollDelta);
    c.ReadOnly("isDragging", &PointerEvent::isDragging);
    c.ReadOnly("hitObject", &PointerEvent::hitObject);
    c.ReadOnly("pressedObject", &PointerEvent::pressedObject);
    c.ReadOnly("draggedObject", &PointerEvent::draggedObject);
    c.ReadOnly("pressCamera", &PointerEvent::pressCamera);
    c.Method("Copy()", &PointerEvent::Copy);
}

std::shared_ptr<PointerEvent> PointerEvent::Copy() const {
    const auto copy = std::make_shared<PointerEvent>();
    static_cast<PointerState&>(*copy) = *this;
    return copy;
}

} // namespace nox
