#include "scripting/LuaTouch.h"

#include "engine/base/ScopeExit.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(LuaTouch, "LuaTouch") {
    c.Field("target", &LuaTouch::target);
    c.Field("isOnPointerDown", &LuaTouch::isOnPointerDown);
    c.Field("isOnPointerUp", &LuaTouch::isOnPointerUp);
    c.Field("isOnBeginDrag", &LuaTouch::isOnBeginDrag);
    c.Field("isOnDrag", &LuaTouch::isOnDrag);
    c.Field("isOnEndDrag", &LuaTouch::isOnEndDrag);
    c.Field("mulitiTouch", &LuaTouch::mulitiTouch);
    c.Field("isOnlyLeft", &LuaTouch::isOnlyLeft);
}

InputKind LuaTouch::HandledKinds() const {
    return Control::HandledKinds() | InputKind::BeginDrag | InputKind::Drag | InputKind::EndDrag;
}

void LuaTouch::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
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
    if (!event.isDragging)
        _draggingPointerId = NO_POINTER;
    Report(isOnPointerUp, "onPointerUp", event);
}

void LuaTouch::OnEndDrag(PointerEvent& event) {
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
    if (!isWanted || !target || !MayDrive(event))
        return;
    LuaManager::Instance().PushLuaArg(event, 1);
    LuaManager::Instance().InvokeLuaFunc(name, 1, target.Get());
}

} // namespace nox
