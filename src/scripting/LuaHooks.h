#pragma once

#include "engine/canvas/InputEvent.h"
#include "engine/reflect/Event.h"

// Small components that connect an event to the scripts without a Lua class of their own.

namespace nox {

/// Tells clicks apart by their mouse button.
class LuaClick : public Component, public InputHandler {
    NOX_CLASS(LuaClick, Component);

public:
    Event<> leftClick;
    Event<> middleClick;
    Event<> rightClick;

    InputKind HandledKinds() const override { return InputKind::PointerClick; }
    void OnPointerClick(PointerEvent& event) override;
};

/// Holds one Lua function, for a listener or an animation to call with a text.
class LuaCallback : public Component {
    NOX_CLASS(LuaCallback, Component);

public:
    void setCbFunc(Callback<void(std::string_view)> cb) { _cb = std::move(cb); }
    /// An error in the function reaches the caller.
    void onStringCb(std::string_view s) const { _cb(s); }

private:
    Callback<void(std::string_view)> _cb;
};

/// Passes every change of the toggle beside it on, in the form that `UiView::OnLuaToggle2` takes.
class UiToggleCallback : public Component {
    NOX_CLASS(UiToggleCallback, Component);

public:
    using TgCbEvent = Event<SceneObject*, std::string>;

    TgCbEvent tgCbEvent;
    std::string luaFunc;

private:
    void OnStart() override;
};

/// Turns the events of an animation into the scripts' "evt_AnimatorEvent".
class UiAnimationEvent : public Component {
    NOX_CLASS(UiAnimationEvent, Component);

public:
    void AnimEvent(std::string_view eventName);
};

} // namespace nox
