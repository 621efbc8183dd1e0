#pragma once

#include "ui/UIEvent.h"

namespace nox {

/// Hands the UI events of its object to listeners, and tells single clicks, double clicks and long presses
/// apart. It runs on real time.
class EventTriggerListener : public Component, public InputHandler {
    NOX_CLASS(EventTriggerListener, Component);

public:
    static constexpr float DOUBLE_CLICK_TIME = 0.2f;

    /// Adds one when the object has none. Null for null.
    static EventTriggerListener* Get(SceneObject* go);

    /// Once it is too late for a second press.
    UIEvent<PointerEvent> onClick;
    UIEvent<PointerEvent> onDoubleClick;
    /// In every frame of a long press, without data.
    UIEvent<PointerEvent> onPress;
    /// Right before `onClick`, and for no other release.
    UIEvent<PointerEvent> onUp;
    UIEvent<PointerEvent> onDown;
    UIEvent<PointerEvent> onEnter;
    UIEvent<PointerEvent> onExit;
    UIEvent<InputEvent> onSelect;
    UIEvent<InputEvent> onUpdateSelect;
    UIEvent<InputEvent> onDeselect;
    UIEvent<PointerEvent> onBeginDrag;
    UIEvent<PointerEvent> onDrag;
    UIEvent<PointerEvent> onEndDrag;
    UIEvent<PointerEvent> onDrop;
    UIEvent<PointerEvent> onScroll;
    UIEvent<MoveEvent> onMove;
    float pressTime = 0.5f;

    void RemoveAllListeners();

    InputKind HandledKinds() const override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override { Raise(onEnter, event); }
    void OnPointerExit(PointerEvent& event) override { Raise(onExit, event); }
    void OnSelect(InputEvent& event) override { Raise(onSelect, event); }
    void OnUpdateSelected(InputEvent& event) override { Raise(onUpdateSelect, event); }
    void OnDeselect(InputEvent& event) override { Raise(onDeselect, event); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { Raise(onDrag, event); }
    void OnEndDrag(PointerEvent& event) override;
    void OnDrop(PointerEvent& event) override { Raise(onDrop, event); }
    void OnScroll(PointerEvent& event) override { Raise(onScroll, event); }
    void OnMove(MoveEvent& event) override { Raise(onMove, event); }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { RemoveAllListeners(); }

    template <class T>
    void Raise(const UIEvent<T>& list, T& event) {
        list.Invoke(&GetSceneObject(), &event);
    }

    float SecondsSinceDown() const;
    void DecideClick();

    double m_CurrDonwTime = 0;
    bool m_IsPointDown = false;
    bool m_IsPress = false;
    int m_ClickCount = 0;
    /// It outlasts the drag by one step, in which the drag's release is judged.
    bool m_IsDrag = false;
    bool m_IsDragging = false;
    std::shared_ptr<PointerEvent> m_OnUpEventData;
};

} // namespace nox
