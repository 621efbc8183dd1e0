#include "ui/PassThrough.h"

#include "engine/base/Log.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/UiEvents.h"
#include "engine/reflect/ClassBuilder.h"

#include <ranges>

namespace nox {
namespace {

/// The hits from the front that a click on a `PassClick` goes to, its own among them.
constexpr size_t CLICKED_HITS = 3;

} // namespace

NOX_DESCRIBE(UIPassEvent, "UIPassEvent") {
    c.About(
        "Watches the clicks and drags on an overlay, and hands the pointer's events on to what lies beneath "
        "it, which gets them as it would were the overlay not there, but for a drag: at its start what lies "
        "beneath is released, and no click is handed on while it lasts. Another overlay beneath takes what "
        "is handed on whole.");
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
        "Sends its click on to the objects of the first three graphics under the pointer, its own but once, "
        "each to that object alone and not to those above it, and turns on the toggle on the parent of "
        "each. A graphic with no click handler on it or above it, such as the guide's mask, keeps the click "
        "from all behind it.");
    c.Property("onClick", &PassClick::onClick)
        .About("The function called, with no arguments, after the click has been sent on; nil for none. It "
               "is not called when nothing is under the pointer.");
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
    if (isDrag)
        return;
    Raise(onClick, event);
    PassBeneath(InputKind::PointerClick, event);
}

void UIPassEvent::OnPointerDown(PointerEvent& event) {
    PassBeneath(InputKind::PointerDown, event);
    if (Input::Instance().GetKey(Key::Submit).wentDown)
        UiEvents::Send(event.hitObject.Get(), InputKind::Submit, event);
}

void UIPassEvent::OnBeginDrag(PointerEvent& event) {
    isDrag = true;
    Raise(onBeginDrag, event);
    // What lies beneath drops its press, and the drag goes on where a bare press would have sent it.
    OnPointerUp(event);
    PassBeneath(InputKind::BeginDrag, event);
}

void UIPassEvent::OnEndDrag(PointerEvent& event) {
    isDrag = false;
    Raise(onEndDrag, event);
    PassBeneath(InputKind::EndDrag, event);
}

void UIPassEvent::PassBeneath(InputKind kind, PointerEvent& event) {
    UiEvents::Instance().PassBeneath(*this, kind, event);
}

void UIPassEvent::Raise(const UIEvent<PointerEvent>& list, PointerEvent& event) {
    Guarded([&] { list.Invoke(&GetSceneObject(), &event); });
}

void PassClick::OnPointerClick(PointerEvent& event) {
    const std::vector<UiHit> hits = RaycastUi(event.position);
    if (hits.empty())
        return;
    const Handle<SceneObject> own = event.hitObject;
    // Sent as past this, so that another PassClick takes it whole rather than send it round again.
    const std::shared_ptr<PointerEvent> passed = event.Copy();
    passed->covers.push_back({*this, GetSceneObject()});
    for (const UiHit& hit : hits | std::views::take(CLICKED_HITS)) {
        SceneObject* object = hit.object.Get();
        if (!object)
            continue;
        // A graphic that would stop a bare click there, such as the guide's mask, keeps it from all behind.
        if (!UiEvents::FindHandler(object, InputKind::PointerClick))
            break;
        if (object != own) {
            Log::Info("{} {} PassEvent", own ? own->name : "", object->name);
            UiEvents::Send(object, InputKind::PointerClick, *passed);
        }
        const SceneObject* parent = object->Parent();
        if (Toggle* toggle = parent ? parent->GetComponent<Toggle>() : nullptr)
            toggle->SetOn(true);
    }
    onClick();
}

} // namespace nox
