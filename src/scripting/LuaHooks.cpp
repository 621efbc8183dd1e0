/*
 * Connects clicks, toggle changes and animation events to the scripts. LuaClick and
 * UiToggleCallback raise events that listeners subscribe to, LuaCallback hands a text to one
 * stored function, and UiAnimationEvent sends a global event through LuaManager::Emit, which
 * contains script errors.
 */
#include "scripting/LuaHooks.h"

#include "engine/canvas/Toggle.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(LuaClick, "LuaClick") {
    c.About("Tells clicks on its element apart by their mouse button.");
    c.Field("leftClick", &LuaClick::leftClick)
        .About("The event of a click with the left button or a finger; listeners get no arguments.");
    c.Field("middleClick", &LuaClick::middleClick)
        .About("The event of a click with the middle button; listeners get no arguments.");
    c.Field("rightClick", &LuaClick::rightClick)
        .About("The event of a click with the right button; listeners get no arguments.");
    c.Method("OnPointerClick(eventData)", &LuaClick::OnPointerClick)
        .About("Calls the event of the PointerEvent's button, as a click does.");
}

NOX_DESCRIBE(LuaCallback, "LuaCallback") {
    c.About("Holds one Lua function, for a listener or an animation to call with a text.");
    c.Method("setCbFunc(cb)", &LuaCallback::setCbFunc)
        .About("Keeps the function, in place of the one before; nil drops it.");
    c.Method("onStringCb(s)", &LuaCallback::onStringCb)
        .About("Calls the function with the text, when one is held; an error in it reaches the caller.");
}

NOX_DESCRIBE(UiToggleCallback, "UiToggleCallback") {
    c.About("Passes every change of the toggle beside it on to tgCbEvent, in the form that "
            "UiView:OnLuaToggle2 takes.");
    c.Field("tgCbEvent", &UiToggleCallback::tgCbEvent)
        .About("The event of a change of the toggle; listeners get this object and luaFunc, and read the "
               "state from the toggle.");
    c.Field("luaFunc", &UiToggleCallback::luaFunc).About("The text that tgCbEvent passes.");
}

NOX_DESCRIBE(UiAnimationEvent, "UiAnimationEvent") {
    c.About("Turns the events of an animation into the scripts' event \"evt_AnimatorEvent\".");
    c.Method("AnimEvent(eventName)", &UiAnimationEvent::AnimEvent)
        .About("Sends the scripts nox.emit(\"evt_AnimatorEvent\", eventName).");
}

void LuaClick::OnPointerClick(PointerEvent& event) {
    // A click raises just the event of its own button, so a listener for all clicks must be added
    // to all three.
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
    // The toggle is looked up once; one added to the object after this point is not heard.
    if (!toggle)
        return;
    // The toggle may outlive this component, so the listener holds a Handle and tests it on each
    // change, where a bare this could dangle. luaFunc is read at the time of the change, so a
    // later assignment to it counts.
    toggle->onValueChanged.AddListener([self = Handle<UiToggleCallback>(this)](bool) {
        if (self)
            self->tgCbEvent.Invoke(&self->GetSceneObject(), self->luaFunc);
    });
}

void UiAnimationEvent::AnimEvent(std::string_view eventName) {
    // Emit takes Lua source as its argument, so the name is quoted first: "hit" gives
    // nox.emit('evt_AnimatorEvent','hit'). Unquoted, Lua would read it as a variable.
    LuaManager::Instance().Emit("evt_AnimatorEvent", ChunkText(eventName));
}

} // namespace nox
