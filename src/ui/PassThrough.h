#pragma once

#include "ui/UIEvent.h"

#include <map>

namespace nox {

/// Watches the clicks and drags on an overlay, and hands the pointer's events on to the element beneath.
class UIPassEvent : public Component, public InputHandler {
    NOX_CLASS(UIPassEvent, Component);

public:
    /// Adds one when the object has none. Null for null.
    static UIPassEvent* Get(SceneObject* go);

    UIEvent<PointerEvent> onBeginDrag;
    UIEvent<PointerEvent> onEndDrag;
    UIEvent<PointerEvent> onClick;

    InputKind HandledKinds() const override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override { PassBelow(InputKind::PointerEnter, event); }
    void OnSelect(InputEvent& event) override { PassBelow(InputKind::Select, event); }
    void OnDeselect(InputEvent& event) override { PassBelow(InputKind::Deselect, event); }
    void OnSubmit(InputEvent& event) override { PassBelow(InputKind::Submit, event); }
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    /// Answers the object that got the event. Only a pointer's events have a place to be passed to.
    static SceneObject* PassBelow(InputKind kind, InputEvent& event);
    /// What would get the event beneath; null when nothing would.
    static SceneObject* Beneath(InputKind kind, const PointerEvent& event);

    void OnDisable() override;

    void ReleaseBelow();

    bool isDrag = false;
    /// What took the last potential drag, or began the drag under way.
    Handle<SceneObject> cacheTarget;
    /// As the drag that has been passed on began.
    std::shared_ptr<PointerEvent> _drag;
    /// A press that has been passed on, and has had no release yet.
    struct Press {
        Handle<SceneObject> target;
        std::shared_ptr<PointerEvent> event;
    };
    /// By pointer.
    std::map<int, Press> _presses;
};

/// Sends a click on to the first three elements under the pointer, and turns on their parents' toggles.
class PassClick : public Component, public InputHandler {
    NOX_CLASS(PassClick, Component);

public:
    /// After the click has been passed on.
    Callback<void()> onClick;

    InputKind HandledKinds() const override {
        return InputKind::PointerDown | InputKind::PointerUp | InputKind::PointerClick;
    }
    void OnPointerClick(PointerEvent& event) override;

private:
    bool _isPassing = false;
};

} // namespace nox
