/*
 * Remembers where the left button went down and, at its release, sends one of two script events by
 * the sign of the sideways offset.
 */
#include "ui/GuideDragHelper.h"

#include "engine/device/Input.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox::Module::Guide {

NOX_DESCRIBE(GuideDragHelper, "Module.Guide.GuideDragHelper") {
    c.About("Tells the scripts of every swipe that is more sideways than upright, as \"evt_guideDragRight\" "
            "or \"evt_guideDragLeft\".");
    c.Field("target", &GuideDragHelper::target).About("For the scripts; the host never reads it.");
}

void GuideDragHelper::OnUpdate() {
    const Input& input = Input::Instance();
    const ButtonState button = input.PointerButton(MouseButton::Left);
    if (button.wentDown)
        lastPos = input.PointerPosition();
    const Vector2 offset = input.PointerPosition() - lastPos;
    // An offset of (30, -10) sends "evt_guideDragRight" and (10, 30) sends nothing. The comparison
    // is strict, so a tap without movement is silent too.
    if (button.wentUp && std::abs(offset.x) > std::abs(offset.y))
        LuaManager::Instance().Emit(offset.x > 0 ? "evt_guideDragRight" : "evt_guideDragLeft");
}

} // namespace nox::Module::Guide
