#pragma once

#include "ui/UIEvent.h"

namespace nox {

/// Watches the clicks and drags on an overlay, and hands the pointer's events on to what lies beneath it,
/// which gets them as it would were the overlay not there, but for a drag: a tutorial that watches swipes
/// relies on what lies beneath being released at the start of one, and on no click while it lasts. What one
/// overlay hands on, another beneath it takes whole.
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
    void OnPointerUp(PointerEvent& event) override { PassBeneath(InputKind::PointerUp, event); }
    void OnPointerEnter(PointerEvent& event) override { PassBeneath(InputKind::PointerEnter, event); }
    void OnPointerExit(PointerEvent& event) override { PassBeneath(InputKind::PointerExit, event); }
    void OnInitializePotentialDrag(PointerEvent& event) override {
        PassBeneath(InputKind::InitializePotentialDrag, event);
    }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { PassBeneath(InputKind::Drag, event); }
    void OnEndDrag(PointerEvent& event) override;
    void OnDrop(PointerEvent& event) override { PassBeneath(InputKind::Drop, event); }
    void OnScroll(PointerEvent& event) override { PassBeneath(InputKind::Scroll, event); }

private:
    void OnDisable() override { isDrag = false; }

    /// Even when a listener has taken the overlay away: what is beneath then goes on from there without it.
    void PassBeneath(InputKind kind, PointerEvent& event);
    void Raise(const UIEvent<PointerEvent>& list, PointerEvent& event);

    bool isDrag = false;
};

/// Sends its click on to the objects of the first three graphics under the pointer, each alone, and turns on
/// the toggles on their parents: a dropdown's blocker so lets a tap through to a tab beneath, which stays on.
class PassClick : public Component, public InputHandler {
    NOX_CLASS(PassClick, Component);

public:
    /// After the click has been passed on.
    Callback<void()> onClick;

    InputKind HandledKinds() const override {
        return InputKind::PointerDown | InputKind::PointerUp | InputKind::PointerClick;
    }
    void OnPointerClick(PointerEvent& event) override;
};

} // namespace nox
