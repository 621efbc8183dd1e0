/*
 * Forwards UI events to lists of listeners and works out clicks for itself. Presses and releases
 * only record times, counts and flags; OnUpdate later reads them to raise long presses and,
 * through DecideClick, single and double clicks. A single click is therefore reported late, once
 * the time for a second press has run out. A drag or a long press keeps its release from becoming
 * a click.
 */
#include "ui/EventTriggerListener.h"

#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(EventTriggerListener, "EventTriggerListener") {
    c.About(
        "Hands the UI events of its object to listeners, and tells single clicks, double clicks and long "
        "presses apart, on real time. Each event's listeners get the object and the event's data. It takes "
        "every drag that begins on its object, so a scroll view or page view around it does not move.");
    using Self = EventTriggerListener;
    c.Constant("DOUBLE_CLICK_TIME", Self::DOUBLE_CLICK_TIME)
        .About("The longest time between the presses of a double click, in seconds.");
    c.Static("Get(go)", &Self::Get)
        .About("The object's listener, which is added when it has none; nil for nil.");
    c.Field("onClick", &Self::onClick)
        .About("The event of a single click, once it is too late for a second press; listeners get the "
               "object and the PointerEvent.");
    c.Field("onDoubleClick", &Self::onDoubleClick)
        .About("The event of a double click; listeners get the object and the PointerEvent.");
    c.Field("onPress", &Self::onPress)
        .About("The event of every frame of a long press; listeners get the object and nil.");
    c.Field("onUp", &Self::onUp)
        .About("The event of the release right before onClick, and of no other; listeners get the object and "
               "the PointerEvent.");
    c.Field("onDown", &Self::onDown)
        .About("The event of a press; listeners get the object and the PointerEvent.");
    c.Field("onEnter", &Self::onEnter)
        .About("The event of a pointer coming over it; listeners get the object and the PointerEvent.");
    c.Field("onExit", &Self::onExit)
        .About("The event of a pointer leaving it; listeners get the object and the PointerEvent.");
    c.Field("onSelect", &Self::onSelect)
        .About("The event of its being selected; listeners get the object and the InputEvent.");
    c.Field("onUpdateSelect", &Self::onUpdateSelect)
        .About("The event of every frame while it is selected; listeners get the object and the InputEvent.");
    c.Field("onDeselect", &Self::onDeselect)
        .About("The event of its losing the selection; listeners get the object and the InputEvent.");
    c.Field("onBeginDrag", &Self::onBeginDrag)
        .About("The event of the start of a drag; listeners get the object and the PointerEvent.");
    c.Field("onDrag", &Self::onDrag)
        .About("The event of each move of a drag; listeners get the object and the PointerEvent.");
    c.Field("onEndDrag", &Self::onEndDrag)
        .About("The event of the end of a drag; listeners get the object and the PointerEvent.");
    c.Field("onDrop", &Self::onDrop)
        .About("The event of a drag that ends over it; listeners get the object and the PointerEvent.");
    c.Field("onScroll", &Self::onScroll)
        .About("The event of the wheel over it; listeners get the object and the PointerEvent.");
    c.Field("onMove", &Self::onMove)
        .About("The event of a navigation key while it is selected; listeners get the object and the "
               "MoveEvent.");
    c.Field("pressTime", &Self::pressTime).About("The seconds of a hold before it is a long press.");
    c.Method("RemoveAllListeners()", &Self::RemoveAllListeners)
        .About("Removes from every event the listeners added at run time; those wired in the scene file "
               "stay.");
}

// Repeated calls for one object give the same component, so listeners from different callers
// gather on it.
EventTriggerListener* EventTriggerListener::Get(SceneObject* go) {
    return go ? &go->GetOrAddComponent<EventTriggerListener>() : nullptr;
}

void EventTriggerListener::RemoveAllListeners() {
    // The list is kept by hand: a new event must be added here too, since OnDestroy also relies on
    // it to drop the listeners.
    for (EventBase* list : std::initializer_list<EventBase*>{
             &onClick, &onDoubleClick, &onPress, &onUp, &onDown, &onEnter, &onExit, &onSelect,
             &onUpdateSelect, &onDeselect, &onBeginDrag, &onDrag, &onEndDrag, &onDrop, &onScroll, &onMove})
        list->RemoveAllListeners();
}

InputKind EventTriggerListener::HandledKinds() const {
    using enum InputKind;
    // It takes the toolkit's click only to keep it from the objects above.
    return PointerDown | PointerUp | PointerClick | PointerEnter | PointerExit | Select | UpdateSelected |
           Deselect | BeginDrag | Drag | EndDrag | Drop | Scroll | Move;
}

// m_ClickCount is left alone, so that a release from just before still counts towards a double
// click. The new time also restarts the double-click window, which runs from the latest press.
void EventTriggerListener::OnPointerDown(PointerEvent& event) {
    m_IsPointDown = true;
    m_IsPress = false;
    m_CurrDonwTime = Time::UnscaledNow();
    Raise(onDown, event);
}

void EventTriggerListener::OnPointerUp(PointerEvent& event) {
    // A copy, because DecideClick hands it to listeners in a later step, after this call has
    // ended.
    m_OnUpEventData = event.Copy();
    m_IsPointDown = false;
    // The release that ends a long press is not counted, so it gives no click.
    if (!m_IsPress)
        ++m_ClickCount;
}

void EventTriggerListener::OnBeginDrag(PointerEvent& event) {
    // Two flags, because the end of the drag clears m_IsDragging at once, while m_IsDrag must last
    // until DecideClick has judged the release.
    m_IsDrag = m_IsDragging = true;
    Raise(onBeginDrag, event);
}

void EventTriggerListener::OnEndDrag(PointerEvent& event) {
    // Cleared first, or a listener that fails would have the clicks after it suppressed.
    m_IsDragging = false;
    Raise(onEndDrag, event);
}

/// The release and the end of a drag that are under way will not arrive now. Waiting for them would give a
/// long press in every frame, or suppress the clicks, once it runs again.
void EventTriggerListener::OnDisable() {
    m_IsPointDown = m_IsDragging = false;
}

void EventTriggerListener::OnUpdate() {
    if (m_IsPointDown && SecondsSinceDown() >= pressTime) {
        m_IsPress = true;
        // From here SecondsSinceDown is the whole reading of the clock, so the test above holds in
        // each following frame and onPress repeats until the release. It also closes the
        // double-click window.
        m_CurrDonwTime = 0;
        onPress.Invoke(&GetSceneObject(), nullptr);
    }
    // This must come before m_IsDrag is cleared, or the release of a drag that has just ended
    // would pass for a click.
    DecideClick();
    if (!m_IsDragging)
        m_IsDrag = false;
}

float EventTriggerListener::SecondsSinceDown() const {
    // The subtraction is done in double and only the small result is narrowed, so a long running
    // time does not cost precision.
    return static_cast<float>(Time::UnscaledNow() - m_CurrDonwTime);
}

// While the window is open two releases are needed, afterwards one is enough. A press at 1.00 s
// released at 1.05 s waits until 1.20 s and is then a single click; with a second press at 1.15 s
// released at 1.18 s it is a double click in the next step.
void EventTriggerListener::DecideClick() {
    const bool isWindowOpen = SecondsSinceDown() < DOUBLE_CLICK_TIME;
    if (m_ClickCount < (isWindowOpen ? 2 : 1))
        return;
    // Forgotten first, or a listener that fails would get the same click in every frame.
    const int count = std::exchange(m_ClickCount, 0);
    // Never null here: the count rises only in OnPointerUp, which stores the data first, and both
    // are taken together.
    const std::shared_ptr<PointerEvent> release = std::move(m_OnUpEventData);
    if (isWindowOpen) {
        Raise(onDoubleClick, *release);
    } else if (count == 1 && !m_IsDrag) {
        Raise(onUp, *release);
        Raise(onClick, *release);
    }
}

} // namespace nox
