#include "ui/PassThrough.h"

#include "engine/base/Log.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/UiEvents.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(UIPassEvent, "UIPassEvent") {
    c.About(
        "Watches the clicks and drags on an overlay, and hands the pointer's events on to what lies beneath "
        "it, which gets them as it would were the overlay not there; another overlay beneath takes them.");
    c.Static("Get(go)", &UIPassEvent::Get)
        .About("The object's watcher, which is added when it has none; nil for nil.");
    c.Field("onBeginDrag", &UIPassEvent::onBeginDrag)
        .About("The event of the start of a drag; listeners get the object and the PointerEvent.");
    c.Field("onEndDrag", &UIPassEvent::onEndDrag)
        .About("The event of the end of a drag; listeners get the object and the PointerEvent.");
    c.Field("onClick", &UIPassEvent::onClick)
        .About("The event of a click; listeners get the object and the PointerEvent.");
}

NOX_DESCRIBE(PassClick, "PassClick") {
    c.About(
        "Sends a click on to what lies beneath it, as that would get it were this not there, and turns on "
        "the toggles that own this and the element beneath.");
    c.Property("onClick", &PassClick::onClick)
        .About("The function called, with no arguments, after the click has been passed on; nil for none.");
}

UIPassEvent* UIPassEvent::Get(SceneObject* go) {
    return go ? &go->GetOrAddComponent<UIPassEvent>() : nullptr;
}

InputKind UIPassEvent::HandledKinds() const {
    using enum InputKind;
    // The selection's and the keys' events have no pointer, and so no place beneath; they stop here.
    return PointerClick | PointerDown | PointerUp | PointerEnter | PointerExit | Select | Deselect | Submit |
           Move | InitializePotentialDrag | BeginDrag | Drag | EndDrag | Drop | Scroll;
}

void UIPassEvent::OnPointerClick(PointerEvent& event) {
    if (!isDrag)
        Raise(onClick, event);
    // Beneath, a drag may well end in a click.
    PassBeneath(InputKind::PointerClick, event);
}

void UIPassEvent::OnPointerDown(PointerEvent& event) {
    PassBeneath(InputKind::PointerDown, event);
    if (Input::Instance().GetKey(Key::Submit).wentDown && !IsPassedOn(event))
        UiEvents::Send(event.hitObject.Get(), InputKind::Submit, event);
}

void UIPassEvent::OnBeginDrag(PointerEvent& event) {
    isDrag = true;
    Raise(onBeginDrag, event);
    PassBeneath(InputKind::BeginDrag, event);
}

void UIPassEvent::OnEndDrag(PointerEvent& event) {
    isDrag = false;
    Raise(onEndDrag, event);
    PassBeneath(InputKind::EndDrag, event);
}

bool UIPassEvent::IsPassedOn(const PointerEvent& event) {
    return !event.covers.empty() && dynamic_cast<const UIPassEvent*>(event.covers.back().by.Get());
}

void UIPassEvent::PassBeneath(InputKind kind, PointerEvent& event) {
    if (!IsPassedOn(event))
        UiEvents::Instance().PassBeneath(*this, kind, event);
}

void UIPassEvent::Raise(const UIEvent<PointerEvent>& list, PointerEvent& event) {
    if (!IsPassedOn(event))
        Guarded([&] { list.Invoke(&GetSceneObject(), &event); });
}

void PassClick::OnPointerClick(PointerEvent& event) {
    const auto turnOnTheToggleAbove = [](const SceneObject* object) {
        const SceneObject* parent = object ? object->Parent() : nullptr;
        if (Toggle* toggle = parent ? parent->GetComponent<Toggle>() : nullptr)
            toggle->SetOn(true);
    };
    const Handle<SceneObject> own = event.hitObject;
    turnOnTheToggleAbove(own.Get());
    const Handle<SceneObject> below = UiEvents::Instance().PassBeneath(*this, InputKind::PointerClick, event);
    if (below) {
        Log::Info("{} {} PassEvent", own ? own->name : "", below->name);
        turnOnTheToggleAbove(below.Get());
    }
    onClick();
}

} // namespace nox
