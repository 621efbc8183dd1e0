#pragma once

#include "engine/canvas/Control.h"

namespace nox {

enum class EventType { Click = 1, LongClick = 2, Down = 4, Up = 8, Enter = 16, Exit = 32, DoubleClick = 64 };
NOX_DESCRIBED(EventType);

/// A button with six more events, which are timed on game time.
class ButtonEx : public Button {
    NOX_CLASS(ButtonEx, Button);

public:
    /// Scene files set it, but it switches nothing.
    EventType m_EventType = EventType::Click;
    /// The hold before a long click, and between its repeats.
    float onLongWaitTime = 1.5f;
    bool onLongContinue = false;
    /// The longest time from one press to the next.
    float onDoubleClickTime = 0.5f;
    Event<> m_OnLongClick;
    Event<> m_OnDown;
    Event<> m_OnUp;
    Event<> m_OnEnter;
    Event<> m_OnExit;
    Event<> m_onDoubleClick;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

private:
    void OnDisable() override;

    /// A listener that fails must not leave the button pressed or hovered.
    void Raise(const Event<>& event) const;
    void BeginPress();
    Routine WatchForLongClicks();

    RoutineId log{};
    bool isPointerDown = false;
    bool isPointerInside = false;
    std::optional<double> lastClickTime;
};

} // namespace nox
