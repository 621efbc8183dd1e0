#include "ui/EventTriggerListener.h"

#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(EventTriggerListener, "EventTriggerListener") {
    using Self = EventTriggerListener;
    c.Constant("DOUBLE_CLICK_TIME", Self::DOUBLE_CLICK_TIME);
    c.Static("Get(go)", &Self::Get);
    c.Field("onClick", &Self::onClick);
    c.Field("onDoubleClick", &Self::onDoubleClick);
    c.Field("onPress", &Self::onPress);
    c.Field("onUp", &Self::onUp);
    c.Field("onDown", &Self::onDown);
    c.Field("onEnter", &Self::onEnter);
    c.Field("onExit", &Self::onExit);
    c.Field("onSelect", &Self::onSelect);
    c.Field("onUpdateSelect", &Self::onUpdateSelect);
    c.Field("onDeselect", &Self::onDeselect);
    c.Field("onBeginDrag", &Self::onBeginDrag);
    c.Field("onDrag", &Self::onDrag);
    c.Field("onEndDrag", &Self::onEndDrag);
    c.Field("onDrop", &Self::onDrop);
    c.Field("onScroll", &Self::onScroll);
    c.Field("onMove", &Self::onMove);
    c.Field("pressTime", &Self::pressTime);
    c.Method("RemoveAllListeners()", &Self::RemoveAllListeners);
}

EventTriggerListener* EventTriggerListener::Get(SceneObject* go) {
    return go ? &go->GetOrAddComponent<EventTriggerListener>() : nullptr;
}

void EventTriggerListener::RemoveAllListeners() {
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

void EventTriggerListener::OnPointerDown(PointerEvent& event) {
    m_IsPointDown = true;
    m_IsPress = false;
    m_CurrDonwTime = Time::UnscaledNow();
    Raise(onDown, event);
}

void EventTriggerListener::OnPointerUp(PointerEvent& event) {
    m_OnUpEventData = event.Copy();
    m_IsPointDown = false;
    if (!m_IsPress)
        ++m_ClickCount;
}

void EventTriggerListener::OnBeginDrag(PointerEvent& event) {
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
        m_CurrDonwTime = 0;
        onPress.Invoke(&GetSceneObject(), nullptr);
    }
    DecideClick();
    if (!m_IsDragging)
        m_IsDrag = false;
}

float EventTriggerListener::SecondsSinceDown() const {
    return static_cast<float>(Time::UnscaledNow() - m_CurrDonwTime);
}

void EventTriggerListener::DecideClick() {
    const bool isWindowOpen = SecondsSinceDown() < DOUBLE_CLICK_TIME;
    if (m_ClickCount < (isWindowOpen ? 2 : 1))
        return;
    // Forgotten first, or a listener that fails would get the same click in every frame.
    const int count = std::exchange(m_ClickCount, 0);
    const std::shared_ptr<PointerEvent> release = std::move(m_OnUpEventData);
    if (isWindowOpen) {
        Raise(onDoubleClick, *release);
    } else if (count == 1 && !m_IsDrag) {
        Raise(onUp, *release);
        Raise(onClick, *release);
    }
}

} // namespace nox
