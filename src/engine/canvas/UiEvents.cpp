#include "engine/canvas/UiEvents.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <bit>

namespace nox {
namespace {

using Delivery = void (*)(InputHandler&, InputEvent&);

template <class Event, void (InputHandler::*CALLBACK)(Event&)>
void Deliver(InputHandler& handler, InputEvent& event) {
    (handler.*CALLBACK)(dynamic_cast<Event&>(event));
}

// In the order of the bits of `InputKind`.
constexpr Delivery DELIVERIES[] = {
    Deliver<PointerEvent, &InputHandler::OnPointerEnter>,
    Deliver<PointerEvent, &InputHandler::OnPointerExit>,
    Deliver<PointerEvent, &InputHandler::OnPointerDown>,
    Deliver<PointerEvent, &InputHandler::OnPointerUp>,
    Deliver<PointerEvent, &InputHandler::OnPointerClick>,
    Deliver<PointerEvent, &InputHandler::OnInitializePotentialDrag>,
    Deliver<PointerEvent, &InputHandler::OnBeginDrag>,
    Deliver<PointerEvent, &InputHandler::OnDrag>,
    Deliver<PointerEvent, &InputHandler::OnEndDrag>,
    Deliver<PointerEvent, &InputHandler::OnDrop>,
    Deliver<PointerEvent, &InputHandler::OnScroll>,
    Deliver<InputEvent, &InputHandler::OnSelect>,
    Deliver<InputEvent, &InputHandler::OnUpdateSelected>,
    Deliver<InputEvent, &InputHandler::OnDeselect>,
    Deliver<MoveEvent, &InputHandler::OnMove>,
    Deliver<InputEvent, &InputHandler::OnSubmit>,
    Deliver<InputEvent, &InputHandler::OnCancel>,
};

InputHandler* HandlerOf(Component& component, InputKind kind) {
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<InputHandler*>(&component) : nullptr;
    return handler && (handler->HandledKinds() | kind) == handler->HandledKinds() ? handler : nullptr;
}

void Bubble(InputKind kind, PointerEvent& event) {
    UiEvents::Send(UiEvents::FindHandler(event.hitObject.Get(), kind), kind, event);
}

} // namespace

NOX_DESCRIBE(UiEvents, "Engine.UiEvents") {
    c.About("Turns the input into UI events at the start of each frame.");
    c.StaticProperty(
         "selected", [] { return UiEvents::Instance().Selected(); },
         [](SceneObject* object) { UiEvents::Instance().Select(object); })
        .About(
            "The object that the keys act on: the control that was pressed or moved to last; nil for none.");
    c.Static(
         "IsPointerOverUi(pointerId)",
         [](int pointerId) { return UiEvents::Instance().IsPointerOverUi(pointerId); }, -1)
        .About("Whether that finger, or by default the mouse, is over a graphic that takes ray casts.");
    c.Static("ObjectsAt(screenPoint)",
             [](Vector2 screenPoint) {
                 std::vector<Handle<SceneObject>> objects;
                 for (const UiHit& hit : RaycastUi(screenPoint))
                     objects.push_back(hit.object);
                 return objects;
             })
        .About("The objects whose graphics a pointer at that point (in screen pixels) would hit, from front "
               "to back.");
}

UiEvents& UiEvents::Instance() {
    return Service<UiEvents>();
}

UiEvents::UiEvents() {
    // Its step must come before ours.
    Input::Instance();
    FrameLoop::Instance().Add(Phase::Input, [this] { Process(); });
}

SceneObject* UiEvents::FindHandler(SceneObject* object, InputKind kind) {
    for (; object; object = object->Parent()) {
        if (std::ranges::any_of(object->Components(),
                                [kind](const auto& component) { return HandlerOf(*component, kind); }))
            return object;
    }
    return nullptr;
}

void UiEvents::Send(SceneObject* object, InputKind kind, InputEvent& event) {
    if (!object)
        return;
    // Listed first, because a handler may add and remove components. It allocates only where there is one.
    std::vector<Component*> receivers;
    for (const auto& component : object->Components()) {
        if (HandlerOf(*component, kind))
            receivers.push_back(component.get());
    }
    for (Component* component : receivers) {
        if (InputHandler* handler = HandlerOf(*component, kind))
            Guarded([&] { DELIVERIES[std::countr_zero(static_cast<uint32_t>(kind))](*handler, event); });
    }
}

void UiEvents::Select(SceneObject* object, InputEvent* cause) {
    // A handler that selected again would be told of that in turn, without end.
    if (_selected == object || std::exchange(_isSelecting, true))
        return;
    InputEvent& event = cause ? *cause : *_plainEvent;
    Send(Selected(), InputKind::Deselect, event);
    _selected = object;
    Send(Selected(), InputKind::Select, event);
    _isSelecting = false;
}

bool UiEvents::IsPointerOverUi(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.event->hitObject;
}

void UiEvents::Process() {
    const Input& input = Input::Instance();
    // A finger that has lifted is still asked about during that frame.
    std::erase_if(_pointers, [&](const auto& entry) {
        const auto touch = std::ranges::find(input.Touches(), entry.first, &Touch::fingerId);
        return entry.first >= 0 && (touch == input.Touches().end() || touch->phase == TouchPhase::Began);
    });
    Send(Selected(), InputKind::UpdateSelected, *_plainEvent);
    for (const Touch& touch : input.Touches())
        ProcessTouch(touch);
    ProcessMouse(input.GetMouse());
    ProcessKeys(input);
}

void UiEvents::ProcessMouse(const Mouse& mouse) {
    for (size_t index = 0; index < Mouse::BUTTON_COUNT; ++index) {
        const ButtonState state = mouse.buttons[index];
        const auto button = static_cast<MouseButton>(index);
        const bool isPrimary = button == MouseButton::Left;
        if (!isPrimary && !state.isDown && !state.wentUp)
            continue;
        Pointer& pointer = PointerOf(-1 - static_cast<int>(index), button, mouse.position);
        // The mouse has not been seen, or has left the window.
        if (mouse.position == Mouse().position && pointer.event->position == mouse.position && !state.wentUp)
            continue;
        Move(pointer, mouse.position);
        if (isPrimary)
            Hover(pointer, pointer.event->hitObject.Get());
        if (state.wentDown)
            Press(pointer);
        Drag(pointer);
        if (state.wentUp)
            Release(pointer);
        pointer.event->scrollDelta = mouse.wheel;
        if (isPrimary && mouse.wheel != Vector2())
            Bubble(InputKind::Scroll, *pointer.event);
    }
}

void UiEvents::ProcessTouch(const Touch& touch) {
    Pointer& pointer = PointerOf(touch.fingerId, MouseButton::Left, touch.position);
    Move(pointer, touch.position);
    Hover(pointer, pointer.event->hitObject.Get());
    if (touch.phase == TouchPhase::Began)
        Press(pointer);
    Drag(pointer);
    if (touch.phase == TouchPhase::Ended) {
        Release(pointer);
        Hover(pointer, nullptr);
    }
}

void UiEvents::ProcessKeys(const Input& input) {
    const std::pair<Key, Vector2> moves[] = {
        {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
    for (const auto& [key, direction] : moves) {
        if (input.GetKey(key).wentDown) {
            const auto event = std::make_shared<MoveEvent>();
            event->direction = direction;
            Send(Selected(), InputKind::Move, *event);
        }
    }
    if (input.GetKey(Key::Submit).wentDown)
        Send(Selected(), InputKind::Submit, *_plainEvent);
    if (input.GetKey(Key::Cancel).wentDown)
        Send(FindHandler(Selected(), InputKind::Cancel), InputKind::Cancel, *_plainEvent);
}

UiEvents::Pointer& UiEvents::PointerOf(int pointerId, MouseButton button, Vector2 position) {
    Pointer& pointer = _pointers[pointerId];
    if (!pointer.event) {
        pointer.event = std::make_shared<PointerEvent>();
        pointer.event->pointerId = pointerId;
        pointer.event->button = button;
        pointer.event->position = position;
    }
    return pointer;
}

void UiEvents::Move(Pointer& pointer, Vector2 position) {
    PointerEvent& event = *pointer.event;
    event.delta = position - std::exchange(event.position, position);
    const int64_t revision = CanvasUpdater::Instance().Revision();
    if (std::exchange(pointer.revision, revision) != revision || event.delta != Vector2())
        Aim(pointer);
}

void UiEvents::Aim(Pointer& pointer) {
    const std::vector<UiHit> hits = RaycastUi(pointer.event->position);
    const UiHit hit = hits.empty() ? UiHit() : hits.front();
    pointer.event->hitObject = hit.object;
    pointer.hitCamera = hit.camera;
}

void UiEvents::Hover(Pointer& pointer, SceneObject* object) {
    if (pointer.entered.empty() ? !object : object && pointer.entered.front() == object)
        return;
    std::vector<Handle<SceneObject>> entered;
    for (; object; object = object->Parent())
        entered.emplace_back(object);
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.entered, entered);
    const auto sendToThoseNotIn = [&](const auto& objects, const auto& others, InputKind kind) {
        for (const Handle<SceneObject>& candidate : objects) {
            if (std::ranges::find(others, candidate) == others.end())
                Send(candidate.Get(), kind, *pointer.event);
        }
    };
    sendToThoseNotIn(before, entered, InputKind::PointerExit);
    sendToThoseNotIn(entered, before, InputKind::PointerEnter);
}

void UiEvents::Press(Pointer& pointer) {
    // A filter or a sorting order can change without any canvas knowing.
    Aim(pointer);
    PointerEvent& event = *pointer.event;
    event.delta = {};
    event.pressPosition = event.position;
    event.pressCamera = pointer.hitCamera;
    event.isDragging = false;
    if (FindHandler(event.hitObject.Get(), InputKind::Select) != Selected())
        Select(nullptr, &event);

    pointer.clickedObject = FindHandler(event.hitObject.Get(), InputKind::PointerClick);
    SceneObject* pressed = FindHandler(event.hitObject.Get(), InputKind::PointerDown);
    event.pressedObject = pressed ? pressed : pointer.clickedObject.Get();
    Send(pressed, InputKind::PointerDown, event);
    event.draggedObject = FindHandler(event.hitObject.Get(), InputKind::Drag);
    Send(event.draggedObject.Get(), InputKind::InitializePotentialDrag, event);
}

void UiEvents::Drag(Pointer& pointer) {
    PointerEvent& event = *pointer.event;
    if (!event.draggedObject || event.delta == Vector2())
        return;
    if (!event.isDragging) {
        if (glm::distance(event.position, event.pressPosition) < DRAG_THRESHOLD)
            return;
        event.isDragging = true;
        Send(event.draggedObject.Get(), InputKind::BeginDrag, event);
        if (event.pressedObject != event.draggedObject) {
            Send(event.pressedObject.Get(), InputKind::PointerUp, event);
            event.pressedObject = pointer.clickedObject = nullptr;
        }
    }
    Send(event.draggedObject.Get(), InputKind::Drag, event);
}

void UiEvents::Release(Pointer& pointer) {
    PointerEvent& event = *pointer.event;
    Send(event.pressedObject.Get(), InputKind::PointerUp, event);
    if (pointer.clickedObject == FindHandler(event.hitObject.Get(), InputKind::PointerClick))
        Send(pointer.clickedObject.Get(), InputKind::PointerClick, event);
    if (event.isDragging) {
        Bubble(InputKind::Drop, event);
        Send(event.draggedObject.Get(), InputKind::EndDrag, event);
    }
    event.isDragging = false;
    event.pressedObject = event.draggedObject = pointer.clickedObject = nullptr;
}

} // namespace nox
