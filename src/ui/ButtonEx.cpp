#include "ui/ButtonEx.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

float SecondsSince(double time) {
    return static_cast<float>(Time::Now() - time);
}

} // namespace

NOX_DESCRIBE(EventType, "EventType") {
    c.Enumerator("Click", EventType::Click);
    c.Enumerator("LongClick", EventType::LongClick);
    c.Enumerator("Down", EventType::Down);
    c.Enumerator("Up", EventType::Up);
    c.Enumerator("Enter", EventType::Enter);
    c.Enumerator("Exit", EventType::Exit);
    c.Enumerator("DoubleClick", EventType::DoubleClick);
}

NOX_DESCRIBE(ButtonEx, "ButtonEx") {
    const auto event = [&c](const char* field, const char* property, Event<> ButtonEx::*member) {
        c.Field(field, member);
        c.Property(property, member);
    };
    c.Field("m_EventType", &ButtonEx::m_EventType);
    c.Field("onLongWaitTime", &ButtonEx::onLongWaitTime);
    c.Field("onLongContinue", &ButtonEx::onLongContinue);
    c.Field("onDoubleClickTime", &ButtonEx::onDoubleClickTime);
    event("m_OnLongClick", "onLongClick", &ButtonEx::m_OnLongClick);
    event("m_OnDown", "onDown", &ButtonEx::m_OnDown);
    event("m_OnUp", "onUp", &ButtonEx::m_OnUp);
    event("m_OnEnter", "onEnter", &ButtonEx::m_OnEnter);
    event("m_OnExit", "onExit", &ButtonEx::m_OnExit);
    event("m_onDoubleClick", "onDoubleClick", &ButtonEx::m_onDoubleClick);
    c.ReadOnly("isDown", &ButtonEx::isPointerDown);
    c.ReadOnly("isEnter", &ButtonEx::isPointerInside);
}

void ButtonEx::OnPointerDown(PointerEvent& event) {
    if (!event.IsPrimary())
        return;
    isPointerDown = true;
    if (IsUsable())
        BeginPress();
    Button::OnPointerDown(event);
}

void ButtonEx::OnPointerUp(PointerEvent& event) {
    if (!event.IsPrimary())
        return;
    if (IsUsable() && isPointerDown)
        Raise(m_OnUp);
    StopRoutine(std::exchange(log, {}));
    isPointerDown = false;
    Button::OnPointerUp(event);
}

void ButtonEx::OnPointerEnter(PointerEvent& event) {
    Button::OnPointerEnter(event);
    isPointerInside = true;
    Raise(m_OnEnter);
}

void ButtonEx::OnPointerExit(PointerEvent& event) {
    if (isPointerInside)
        Raise(m_OnExit);
    isPointerInside = false;
    Button::OnPointerExit(event);
}

void ButtonEx::OnDisable() {
    isPointerDown = isPointerInside = false;
    Button::OnDisable();
}

void ButtonEx::Raise(const Event<>& event) const {
    if (IsActiveAndEnabled())
        Guarded([&] { event.Invoke(); });
}

void ButtonEx::BeginPress() {
    Raise(m_OnDown);
    if (lastClickTime && SecondsSince(*lastClickTime) <= onDoubleClickTime && isPointerDown)
        Raise(m_onDoubleClick);
    lastClickTime = Time::Now();
    StopRoutine(std::exchange(log, {}));
    if (IsActiveAndEnabled())
        log = StartRoutine(WatchForLongClicks());
}

Routine ButtonEx::WatchForLongClicks() {
    double downTime = Time::Now();
    while (isPointerDown) {
        if (SecondsSince(downTime) > onLongWaitTime) {
            Raise(m_OnLongClick);
            if (!onLongContinue)
                break;
            downTime = Time::Now();
        }
        co_await NextFrame();
    }
}

} // namespace nox
