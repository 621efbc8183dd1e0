/*
 * Turns pointer events into extra gestures on top of Button. A primary press on a usable button
 * goes through BeginPress, which raises the down and double-click events and starts
 * WatchForLongClicks; that routine polls isPointerDown each frame until a release or OnDisable
 * clears it. The id of the watch is kept in log, so that a new press or a release can stop it.
 * Events go out through Raise, which keeps a disabled button silent.
 */
#include "ui/ButtonEx.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

float SecondsSince(double time) {
    // Subtracts in double and narrows only the difference, so short spans stay precise when the
    // clock's value is large.
    return static_cast<float>(Time::Now() - time);
}

} // namespace

NOX_DESCRIBE(EventType, "EventType") {
    c.About("The gestures that a ButtonEx tells apart.");
    c.Enumerator("Click", EventType::Click);
    c.Enumerator("LongClick", EventType::LongClick);
    c.Enumerator("Down", EventType::Down);
    c.Enumerator("Up", EventType::Up);
    c.Enumerator("Enter", EventType::Enter);
    c.Enumerator("Exit", EventType::Exit);
    c.Enumerator("DoubleClick", EventType::DoubleClick);
}

NOX_DESCRIBE(ButtonEx, "ButtonEx") {
    c.About("A button with six more events, timed on game time; their listeners get no arguments.");
    // Scene files set the first name, and scripts use either.
    const auto event = [&c](const char* field, const char* property, Event<> ButtonEx::*member,
                            std::string_view about) {
        c.Field(field, member).About(about);
        c.Property(property, member).About(about);
    };
    c.Field("m_EventType", &ButtonEx::m_EventType)
        .About("Which gesture the button is for, an EventType; scene files set it, but it switches nothing.");
    c.Field("onLongWaitTime", &ButtonEx::onLongWaitTime)
        .About("The seconds of a hold before a long click, and between its repeats.");
    c.Field("onLongContinue", &ButtonEx::onLongContinue)
        .About("Whether a long click repeats while the hold lasts.");
    c.Field("onDoubleClickTime", &ButtonEx::onDoubleClickTime)
        .About("The longest time from one press to the next of a double click, in seconds.");
    event("m_OnLongClick", "onLongClick", &ButtonEx::m_OnLongClick,
          "The event of a hold of onLongWaitTime seconds, and of each repeat; listeners get no arguments.");
    event("m_OnDown", "onDown", &ButtonEx::m_OnDown,
          "The event of a press with the primary pointer; listeners get no arguments.");
    event("m_OnUp", "onUp", &ButtonEx::m_OnUp,
          "The event of a release of a press on it; listeners get no arguments.");
    event("m_OnEnter", "onEnter", &ButtonEx::m_OnEnter,
          "The event of a pointer coming over it; listeners get no arguments.");
    event("m_OnExit", "onExit", &ButtonEx::m_OnExit,
          "The event of a pointer leaving it; listeners get no arguments.");
    event("m_onDoubleClick", "onDoubleClick", &ButtonEx::m_onDoubleClick,
          "The event of a second press within onDoubleClickTime seconds; listeners get no arguments.");
    c.ReadOnly("isDown", &ButtonEx::isPointerDown).About("Whether the primary pointer holds it down.");
    c.ReadOnly("isEnter", &ButtonEx::isPointerInside).About("Whether a pointer is over it.");
}

void ButtonEx::OnPointerDown(PointerEvent& event) {
    if (!event.IsPrimary())
        return;
    // Set before BeginPress, which tests it for a double click and whose routine would otherwise
    // end at once.
    isPointerDown = true;
    if (IsUsable())
        BeginPress();
    Button::OnPointerDown(event);
}

void ButtonEx::OnPointerUp(PointerEvent& event) {
    if (!event.IsPrimary())
        return;
    // Raised while isPointerDown is still true, so a listener reads isDown as true. A release
    // without a press here raises nothing.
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
    // After OnDisable has cleared the flag, a late exit raises nothing.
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
    // With the default 0.5, presses at 0, 0.4 and 0.8 seconds give a double click at both the
    // second and the third, since each press starts the next span. The down listeners ran just
    // before and may have led to OnDisable, hence the test of isPointerDown.
    if (lastClickTime && SecondsSince(*lastClickTime) <= onDoubleClickTime && isPointerDown)
        Raise(m_onDoubleClick);
    lastClickTime = Time::Now();
    // One watch at a time: an old one left running would see the new press as its own and raise
    // long clicks beside the new watch.
    StopRoutine(std::exchange(log, {}));
    if (IsActiveAndEnabled())
        log = StartRoutine(WatchForLongClicks());
}

Routine ButtonEx::WatchForLongClicks() {
    double downTime = Time::Now();
    while (isPointerDown) {
        // With 1.5 the event comes on the first frame past 1.5 seconds. When it repeats, the span
        // starts anew from that frame, so a late frame delays the repeats after it.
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
