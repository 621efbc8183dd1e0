#include "ui/PassThrough.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/UiEvents.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

constexpr size_t MAX_CLICKED = 3;

} // namespace

NOX_DESCRIBE(UIPassEvent, "UIPassEvent") {
    c.About("Watches the clicks and drags on an overlay, and hands the pointer's events on to the element "
            "beneath.");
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
    c.About("Sends a click on to the first three elements under the pointer, and turns on their parents' "
            "toggles.");
    c.Property("onClick", &PassClick::onClick)
        .About("The function called, with no arguments, after the click has been passed on; nil for none.");
}

UIPassEvent* UIPassEvent::Get(SceneObject* go) {
    return go ? &go->GetOrAddComponent<UIPassEvent>() : nullptr;
}

InputKind UIPassEvent::HandledKinds() const {
    using enum InputKind;
    return PointerClick | PointerDown | PointerUp | PointerEnter | Select | Deselect | Submit | Move |
           InitializePotentialDrag | BeginDrag | Drag | EndDrag | Scroll;
}

void UIPassEvent::OnPointerClick(PointerEvent& event) {
    if (isDrag)
        return;
    onClick.Invoke(&GetSceneObject(), &event);
    PassBelow(InputKind::PointerClick, event);
}

void UIPassEvent::OnPointerDown(PointerEvent& event) {
    Handle<SceneObject> pressed = PassBelow(InputKind::PointerDown, event);
    _presses[event.pointerId] = {std::move(pressed), event.Copy()};
    // A listener beneath may have taken the overlay away.
    if (!IsActiveAndEnabled())
        ReleaseBelow();
    if (Input::Instance().GetKey(Key::Submit).wentDown)
        UiEvents::Send(event.hitObject.Get(), InputKind::Submit, event);
}

void UIPassEvent::OnPointerUp(PointerEvent& event) {
    // The start of a drag has released beneath already, and the real release would count twice there.
    if (_presses.erase(event.pointerId) > 0)
        PassBelow(InputKind::PointerUp, event);
}

void UIPassEvent::OnInitializePotentialDrag(PointerEvent& event) {
    cacheTarget = PassBelow(InputKind::InitializePotentialDrag, event);
}

void UIPassEvent::OnBeginDrag(PointerEvent& event) {
    isDrag = true;
    onBeginDrag.Invoke(&GetSceneObject(), &event);
    // A listener, here or beneath, may have taken the overlay away, and then the drag is not passed on.
    if (isDrag)
        OnPointerUp(event);
    if (!isDrag)
        return;
    _drag = event.Copy();
    // What begins the drag beneath has it go on and end there, even when a listener there takes the
    // overlay away.
    if (SceneObject* below = Beneath(InputKind::BeginDrag, event)) {
        cacheTarget = below;
        UiEvents::Send(below, InputKind::BeginDrag, event);
    }
}

void UIPassEvent::OnDrag(PointerEvent& event) {
    UiEvents::Send(cacheTarget.Get(), InputKind::Drag, event);
}

void UIPassEvent::OnEndDrag(PointerEvent& event) {
    isDrag = false;
    _drag = nullptr;
    const Handle<SceneObject> target = std::exchange(cacheTarget, nullptr);
    Guarded([&] { onEndDrag.Invoke(&GetSceneObject(), &event); });
    UiEvents::Send(target.Get(), InputKind::EndDrag, event);
}

void UIPassEvent::OnScroll(PointerEvent& event) {
    UiEvents::Send(cacheTarget.Get(), InputKind::Scroll, event);
}

void UIPassEvent::ReleaseBelow() {
    for (const auto& [pointerId, press] : std::exchange(_presses, {}))
        UiEvents::Send(press.target.Get(), InputKind::PointerUp, *press.event);
}

/// The end of a press or a drag will not arrive now, and the element beneath would wait for it for ever.
void UIPassEvent::OnDisable() {
    ReleaseBelow();
    const std::shared_ptr<PointerEvent> drag = std::exchange(_drag, nullptr);
    if (std::exchange(isDrag, false) && drag)
        UiEvents::Send(std::exchange(cacheTarget, nullptr).Get(), InputKind::EndDrag, *drag);
}

SceneObject* UIPassEvent::PassBelow(InputKind kind, InputEvent& event) {
    auto* pointer = dynamic_cast<PointerEvent*>(&event);
    SceneObject* handler = pointer ? Beneath(kind, *pointer) : nullptr;
    UiEvents::Send(handler, kind, event);
    return handler;
}

SceneObject* UIPassEvent::Beneath(InputKind kind, const PointerEvent& event) {
    const Handle<SceneObject> own = event.hitObject ? event.hitObject : event.draggedObject;
    const std::vector<UiHit> hits = RaycastUi(event.position);
    // Every hit is a graphic that blocks those behind it, so the first other one decides.
    const auto below = std::ranges::find_if(hits, [&](const UiHit& hit) { return hit.object != own; });
    SceneObject* handler = below == hits.end() ? nullptr : UiEvents::FindHandler(below->object.Get(), kind);
    return handler && !handler->GetComponent<UIPassEvent>() ? handler : nullptr;
}

void PassClick::OnPointerClick(PointerEvent& event) {
    std::vector<UiHit> hits = RaycastUi(event.position);
    // It may be among the hits itself.
    if (hits.empty() || std::exchange(_isPassing, true))
        return;
    const ScopeExit finish([this] { _isPassing = false; });
    hits.resize(std::min(hits.size(), MAX_CLICKED));
    const std::string currentName = event.hitObject ? event.hitObject->name : "";
    for (const UiHit& hit : hits) {
        if (hit.object && hit.object != event.hitObject) {
            Log::Info("{} {} PassEvent", currentName, hit.object->name);
            UiEvents::Send(hit.object.Get(), InputKind::PointerClick, event);
        }
        const SceneObject* parent = hit.object ? hit.object->Parent() : nullptr;
        if (Toggle* toggle = parent ? parent->GetComponent<Toggle>() : nullptr)
            toggle->SetOn(true);
    }
    onClick();
}

} // namespace nox
