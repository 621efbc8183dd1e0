/*
 * Filters pointer events and passes the wanted ones to a Lua object. Two ids carry the state:
 * _eventPointerId is the finger that is down, and _draggingPointerId the one whose drags count. A
 * press sets both, a lift frees the first, and the end of the drag brings the second into line.
 */
#include "scripting/LuaTouch.h"

#include "engine/base/ScopeExit.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(LuaTouch, "LuaTouch") {
    c.About("Hands presses and drags on its element to the Lua object of target, as onPointerDown, "
            "onPointerUp, onBeginDrag, onDrag and onEndDrag with the PointerEvent.");
    c.Field("target", &LuaTouch::target).About("The object whose Lua object gets the calls; nil for none.");
    c.Field("isOnPointerDown", &LuaTouch::isOnPointerDown).About("Whether onPointerDown is called.");
    c.Field("isOnPointerUp", &LuaTouch::isOnPointerUp).About("Whether onPointerUp is called.");
    c.Field("isOnBeginDrag", &LuaTouch::isOnBeginDrag).About("Whether onBeginDrag is called.");
    c.Field("isOnDrag", &LuaTouch::isOnDrag).About("Whether onDrag is called.");
    c.Field("isOnEndDrag", &LuaTouch::isOnEndDrag).About("Whether onEndDrag is called.");
    c.Field("mulitiTouch", &LuaTouch::mulitiTouch)
        .About("Whether every finger works it; when false, the first finger holds it until it lifts.");
    c.Field("isOnlyLeft", &LuaTouch::isOnlyLeft)
        .About("Whether only the left mouse button and fingers work it.");
}

InputKind LuaTouch::HandledKinds() const {
    return Control::HandledKinds() | InputKind::BeginDrag | InputKind::Drag | InputKind::EndDrag;
}

void LuaTouch::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    // In single-finger mode a held id of 0 or more turns further presses away. A press that
    // MayDrive refuses takes no hold.
    if ((!mulitiTouch && _eventPointerId >= 0) || !MayDrive(event))
        return;
    _eventPointerId = _draggingPointerId = event.pointerId;
    Report(isOnPointerDown, "onPointerDown", event);
}

void LuaTouch::OnPointerUp(PointerEvent& event) {
    Control::OnPointerUp(event);
    if (!mulitiTouch && event.pointerId != _eventPointerId)
        return;
    _eventPointerId = NO_POINTER;
    // The end of a drag arrives after the lift. If finger 3 lifts while dragging, _eventPointerId
    // becomes -1 but _draggingPointerId stays 3, so its onEndDrag still gets through.
    if (!event.isDragging)
        _draggingPointerId = NO_POINTER;
    Report(isOnPointerUp, "onPointerUp", event);
}

void LuaTouch::OnEndDrag(PointerEvent& event) {
    // Runs after ReportDrag has compared the old id. It copies _eventPointerId instead of
    // clearing, so if finger 4 pressed between the lift and the end of finger 3's drag, finger 4
    // keeps its hold.
    const ScopeExit letGo([this] { _draggingPointerId = _eventPointerId; });
    ReportDrag(isOnEndDrag, "onEndDrag", event);
}

// A disabled element does not hear its finger lift, and would be held for good.
void LuaTouch::OnDisable() {
    Control::OnDisable();
    _eventPointerId = _draggingPointerId = NO_POINTER;
}

void LuaTouch::ReportDrag(bool isWanted, std::string_view name, PointerEvent& event) {
    if (mulitiTouch || event.pointerId == _draggingPointerId)
        Report(isWanted, name, event);
}

void LuaTouch::Report(bool isWanted, std::string_view name, PointerEvent& event) {
    // The callers keep the ids up to date whatever the flags say, so switching a callback off does
    // not upset the hold. MayDrive is asked again because the element may have become unusable
    // since the press.
    if (!isWanted || !target || !MayDrive(event))
        return;
    LuaManager::Instance().PushLuaArg(event, 1);
    LuaManager::Instance().InvokeLuaFunc(name, 1, target.Get());
}

} // namespace nox
