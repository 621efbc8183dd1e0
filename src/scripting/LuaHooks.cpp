#include "scripting/LuaHooks.h"

#include "engine/canvas/Toggle.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(LuaClick, "LuaClick") {
    c.Field("leftClick", &LuaClick::leftClick);
    c.Field("middleClick", &LuaClick::middleClick);
    c.Field("rightClick", &LuaClick::rightClick);
    c.Method("OnPointerClick(eventData)", &LuaClick::OnPointerClick);
}

NOX_DESCRIBE(LuaCallback, "LuaCallback") {
    c.Method("setCbFunc(cb)", &LuaCallback::setCbFunc);
    c.Method("onStringCb(s)", &LuaCallback::onStringCb);
}

NOX_DESCRIBE(UiToggleCallback, "UiToggleCallback") {
    c.Field("tgCbEvent", &UiToggleCallback::tgCbEvent);
    c.Field("luaFunc", &UiToggleCallback::luaFunc);
}

NOX_DESCRIBE(UiAnimationEvent, "UiAnimationEvent") {
    c.Method("AnimEvent(eventName)", &UiAnimationEvent::AnimEvent);
}

void LuaClick::OnPointerClick(PointerEvent& event) {
    switch (event.button) {
    case MouseButton::Left:
        return leftClick.Invoke();
    case MouseButton::Right:
        return rightClick.Invoke();
    case MouseButton::Middle:
        return middleClick.Invoke();
    }
}

void UiToggleCallback::OnStart() {
    Toggle* toggle = GetSceneObject().GetComponent<Toggle>();
    if (!toggle)
        return;
    toggle->onValueChanged.AddListener([self = Handle<UiToggleCallback>(this)](bool) {
        if (self)
            self->tgCbEvent.Invoke(&self->GetSceneObject(), self->luaFunc);
    });
}

void UiAnimationEvent::AnimEvent(std::string_view eventName) {
    LuaManager::Instance().Emit("evt_AnimatorEvent", ChunkText(eventName));
}

} // namespace nox
