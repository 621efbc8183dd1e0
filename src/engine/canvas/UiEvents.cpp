/*
 * Turns each frame's mouse, touch and key state into events for the components of scene objects.
 * Each finger and mouse button has a Pointer, which is moved, aimed by a ray cast, hovered,
 * pressed, dragged and released; Route turns these steps into deliveries. A component that covers
 * others can hand an event on through PassBeneath, which runs the same Route on a second pointer
 * that ignores the cover. When a cover goes, Uncover lets that second pointer take over. Handlers
 * run in the middle of all this and may change the scene, so the order of steps matters.
 */
#include "engine/canvas/UiEvents.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <bit>
#include <typeinfo>

namespace nox {
namespace {

using Delivery = void (*)(InputHandler&, InputEvent&);

// Gives each callback the one signature that the table can hold. The cast of a reference throws
// std::bad_cast if a kind is sent with an event of the wrong class, such as a pointer kind with a
// plain InputEvent.
template <class Event, void (InputHandler::*CALLBACK)(Event&)>
void Deliver(InputHandler& handler, InputEvent& event) {
    (handler.*CALLBACK)(dynamic_cast<Event&>(event));
}

struct KindDelivery {
    InputKind kind;
    Delivery delivery;
};

constexpr KindDelivery DELIVERIES[] = {
    {InputKind::PointerEnter, Deliver<PointerEvent, &InputHandler::OnPointerEnter>},
    {InputKind::PointerExit, Deliver<PointerEvent, &InputHandler::OnPointerExit>},
    {InputKind::PointerDown, Deliver<PointerEvent, &InputHandler::OnPointerDown>},
    {InputKind::PointerUp, Deliver<PointerEvent, &InputHandler::OnPointerUp>},
    {InputKind::PointerClick, Deliver<PointerEvent, &InputHandler::OnPointerClick>},
    {InputKind::InitializePotentialDrag, Deliver<PointerEvent, &InputHandler::OnInitializePotentialDrag>},
    {InputKind::BeginDrag, Deliver<PointerEvent, &InputHandler::OnBeginDrag>},
    {InputKind::Drag, Deliver<PointerEvent, &InputHandler::OnDrag>},
    {InputKind::EndDrag, Deliver<PointerEvent, &InputHandler::OnEndDrag>},
    {InputKind::Drop, Deliver<PointerEvent, &InputHandler::OnDrop>},
    {InputKind::Scroll, Deliver<PointerEvent, &InputHandler::OnScroll>},
    {InputKind::Select, Deliver<InputEvent, &InputHandler::OnSelect>},
    {InputKind::UpdateSelected, Deliver<InputEvent, &InputHandler::OnUpdateSelected>},
    {InputKind::Deselect, Deliver<InputEvent, &InputHandler::OnDeselect>},
    {InputKind::Move, Deliver<MoveEvent, &InputHandler::OnMove>},
    {InputKind::Submit, Deliver<InputEvent, &InputHandler::OnSubmit>},
    {InputKind::Cancel, Deliver<InputEvent, &InputHandler::OnCancel>},
};

/// A kind's delivery is found by the number of its bit, so the table must hold every kind in their order.
constexpr bool IsInTheOrderOfTheKinds() {
    // The entry at index 7, Drag, must have the value 1 << 7 = 128, for instance.
    for (size_t index = 0; index < std::size(DELIVERIES); ++index) {
        if (static_cast<uint32_t>(DELIVERIES[index].kind) != 1u << index)
            return false;
    }
    // The loop finds entries out of place but not ones missing at the end. Cancel stands for the
    // last kind: its bit is number 16, so its width is 17, the length of the table.
    return std::size(DELIVERIES) == std::bit_width(static_cast<uint32_t>(InputKind::Cancel));
}
static_assert(IsInTheOrderOfTheKinds());

// Null for a disabled component, for one that takes no input, and for a kind that is not among its
// HandledKinds: adding the bit would then change the set.
InputHandler* HandlerOf(Component& component, InputKind kind) {
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<InputHandler*>(&component) : nullptr;
    return handler && (handler->HandledKinds() | kind) == handler->HandledKinds() ? handler : nullptr;
}

void Bubble(InputKind kind, PointerEvent& event) {
    UiEvents::Send(UiEvents::FindHandler(event.hitObject.Get(), kind), kind, event);
}

bool IsCovered(const SceneObject* object, const std::vector<PointerCover>& covers) {
    if (covers.empty())
        return false;
    // Climbs to the root, so that whatever lies below a cover's object in the scene counts as
    // covered too.
    for (; object; object = object->Parent()) {
        if (std::ranges::any_of(covers,
                                [object](const PointerCover& cover) { return cover.object == object; }))
            return true;
    }
    return false;
}

/// What a cover passes beneath goes no further than another cover of its kind, whose object takes it whole:
/// none of that object's handlers get it.
bool IsStoppedAt(const SceneObject& object, const InputEvent& event) {
    const auto* pointer = dynamic_cast<const PointerEvent*>(&event);
    // The last cover is the one that passed the event on. Key events and pointers without covers
    // give null here, and so are never stopped.
    const Component* cover = pointer && !pointer->covers.empty() ? pointer->covers.back().by.Get() : nullptr;
    return cover && std::ranges::any_of(object.Components(), [cover](const auto& component) {
               return component.get() != cover && typeid(*component) == typeid(*cover);
           });
}

bool IsThere(const PointerCover& cover) {
    return cover.by && cover.by->IsActiveAndEnabled();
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
    if (!object || IsStoppedAt(*object, event))
        return;
    // Listed first, because a handler may add and remove components. It allocates only where there is one.
    std::vector<Component*> receivers;
    // `kind` must be a single bit, as its number picks the entry in DELIVERIES: Drag, 128, has 7
    // zeros below it and so finds entry 7.
    for (const auto& component : object->Components()) {
        if (HandlerOf(*component, kind))
            receivers.push_back(component.get());
    }
    for (Component* component : receivers) {
        // Asked again, because a handler called before it may have disabled this component.
        if (InputHandler* handler = HandlerOf(*component, kind))
            Guarded(
                [&] { DELIVERIES[std::countr_zero(static_cast<uint32_t>(kind))].delivery(*handler, event); });
    }
}

void UiEvents::Select(SceneObject* object, InputEvent* cause) {
    // A handler that selected again would be told of that in turn, without end.
    if (_selected == object || std::exchange(_isSelecting, true))
        return;
    // The old object hears Deselect while it is still the selected one, and the new one hears
    // Select once it is. A call made from either handler is dropped by the flag, which this outer
    // call clears at the end.
    InputEvent& event = cause ? *cause : *_plainEvent;
    Send(Selected(), InputKind::Deselect, event);
    _selected = object;
    Send(Selected(), InputKind::Select, event);
    _isSelecting = false;
}

bool UiEvents::IsPointerOverUi(int pointerId) const {
    // The left mouse button has id -1, which is why that is the default for the mouse. A finger
    // that is not known counts as not over the UI.
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.event->hitObject;
}

void UiEvents::Process() {
    const Input& input = Input::Instance();
    // A finger that has lifted is still asked about during that frame.
    std::erase_if(_pointers, [&](const auto& entry) {
        // Ids below 0 belong to the mouse buttons and are kept. A finger id that begins again is
        // dropped as well, so that a new touch does not inherit the state of an earlier one.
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
        // The left button's pointer also does the hovering and scrolling, so it runs without a
        // press. The others matter only while they are down or in the frame of their release.
        if (!isPrimary && !state.isDown && !state.wentUp)
            continue;
        // The buttons get the ids -1, -2 and so on, clear of the fingers. When the mouse goes to
        // its default position, the pointer still runs once, since its own position differs, and
        // so leaves what it was over; a release is handled even there.
        Pointer& pointer = PointerOf(-1 - static_cast<int>(index), button, mouse.position);
        // The mouse has not been seen, or has left the window.
        if (mouse.position == Mouse().position && pointer.event->position == mouse.position && !state.wentUp)
            continue;
        Uncover(pointer);
        Move(pointer, mouse.position);
        if (isPrimary)
            HoverStep(pointer, pointer.event->hitObject.Get());
        // Press, drag and release follow in this order, so a button that goes down and up within
        // one frame still makes a whole click.
        if (state.wentDown)
            Press(pointer);
        Drag(pointer);
        if (state.wentUp)
            Release(pointer);
        pointer.event->scrollDelta = mouse.wheel;
        if (isPrimary && mouse.wheel != Vector2())
            Step(pointer, InputKind::Scroll);
    }
}

void UiEvents::ProcessTouch(const Touch& touch) {
    Pointer& pointer = PointerOf(touch.fingerId, MouseButton::Left, touch.position);
    Uncover(pointer);
    Move(pointer, touch.position);
    HoverStep(pointer, pointer.event->hitObject.Get());
    if (touch.phase == TouchPhase::Began)
        Press(pointer);
    Drag(pointer);
    if (touch.phase == TouchPhase::Ended) {
        Release(pointer);
        // A lifted finger is over nothing, so what it had entered gets its exit now. Release must
        // come first, as the click and the drop need the object that is hit.
        Hover(pointer, nullptr);
    }
}

// Moves and Submit go to the selected object alone, while Cancel climbs to the nearest object that
// handles it. The selection is read anew for each key, because a handler may have changed it.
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
    // A new pointer starts where the finger or mouse is, so that its first delta is 0 and not a
    // jump.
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
    // A pointer at rest is aimed again only when the canvases' revision has changed, which saves a
    // ray cast in the other frames. The exchange stands first so that the revision is noted even
    // when the pointer has moved.
    if (std::exchange(pointer.revision, revision) != revision || event.delta != Vector2())
        Aim(pointer);
    for (const std::unique_ptr<Pointer>& below : pointer.beneath)
        Move(*below, position);
}

void UiEvents::Aim(Pointer& pointer) {
    const std::vector<UiHit> hits = RaycastUi(pointer.event->position);
    // The hits run from front to back, so this is the foremost one outside the pointer's covers.
    // With no covers it is simply the front one; with none left, the pointer hits nothing.
    const auto first = std::ranges::find_if(
        hits, [&](const UiHit& hit) { return !IsCovered(hit.object.Get(), pointer.event->covers); });
    const UiHit hit = first == hits.end() ? UiHit() : *first;
    pointer.event->hitObject = hit.object;
    pointer.hitCamera = hit.camera;
}

void UiEvents::Hover(Pointer& pointer, SceneObject* object) {
    // The list starts with the innermost object, so comparing its front is enough to see that
    // nothing has changed.
    if (pointer.entered.empty() ? !object : object && pointer.entered.front() == object)
        return;
    std::vector<Handle<SceneObject>> entered;
    for (; object; object = object->Parent())
        entered.emplace_back(object);
    // Stored before any event is sent, and sent from local lists, so a handler that causes another
    // Hover does not upset the loops. Moving from one button to another in the same panel sends an
    // exit to the first and an enter to the second; the panel, in both lists, hears nothing.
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

void UiEvents::HoverStep(Pointer& pointer, SceneObject* object) {
    Hover(pointer, object);
    // Between the enter and the exit of their covers, the routes beneath follow the pointer. By place, since
    // a handler may pass more on.
    for (size_t index = 0; index < pointer.beneath.size(); ++index) {
        // Routes are held by pointer, so this reference stays good when a handler adds another and
        // the vector grows.
        Pointer& below = *pointer.beneath[index];
        if (!below.entered.empty())
            Hover(below, below.event->hitObject.Get());
    }
    std::erase_if(pointer.beneath, [](const auto& below) { return below->IsIdle(); });
    Uncover(pointer);
}

bool UiEvents::Pointer::IsInGesture() const {
    return event->pressedObject || event->draggedObject || event->isDragging || clickedObject;
}

// A route is known by its covers in order, from the outermost down, so each depth of nested covers
// has its own. The pointer itself can match too: its covers are empty at first, but it may have
// taken over some in Adopt.
UiEvents::Pointer* UiEvents::RouteOf(Pointer& pointer, std::span<const PointerCover> covers) {
    const auto isOf = [covers](const Pointer& route) {
        return std::ranges::equal(route.event->covers, covers, {}, &PointerCover::by, &PointerCover::by);
    };
    if (isOf(pointer))
        return &pointer;
    const auto found = std::ranges::find_if(pointer.beneath, [&](const auto& below) { return isOf(*below); });
    return found == pointer.beneath.end() ? nullptr : found->get();
}

std::unique_ptr<UiEvents::Pointer> UiEvents::MakeRoute(const PointerEvent& event,
                                                       std::vector<PointerCover> covers, InputKind kind) {
    auto route = std::make_unique<Pointer>();
    route->event = std::make_shared<PointerEvent>();
    PointerEvent& made = *route->event;
    made.pointerId = event.pointerId;
    made.button = event.button;
    made.covers = std::move(covers);
    made.position = made.pressPosition = event.pressPosition;
    // Made during a press that it did not see, it takes the click of the press as a pointer there would.
    if (kind != InputKind::PointerEnter && kind != InputKind::PointerExit && kind != InputKind::PointerDown) {
        // Aimed while the position is still that of the press, so that the camera and the object
        // to click are those found there and not under the pointer now.
        Aim(*route);
        made.pressCamera = route->hitCamera;
        route->clickedObject = FindHandler(made.hitObject.Get(), InputKind::PointerClick);
    }
    // The next Move therefore sees a delta of 0, and it is the revision of -1 that makes it aim.
    made.position = event.position;
    // Aimed at its first move.
    route->revision = -1;
    return route;
}

SceneObject* UiEvents::PassBeneath(Component& cover, InputKind kind, PointerEvent& event) {
    std::vector<PointerCover> covers = event.covers;
    // If the event has itself passed beneath cover A, a further cover B makes the list A, B, and
    // the route looks behind both.
    covers.push_back({cover, cover.GetSceneObject()});
    const auto owner = _pointers.find(event.pointerId);
    Pointer* route = owner == _pointers.end() ? nullptr : RouteOf(owner->second, covers);
    // An event of no pointer under way has its route for this once.
    std::unique_ptr<Pointer> made;
    if (!route) {
        made = MakeRoute(event, std::move(covers), kind);
        route = made.get();
        // The route lives on the heap, so `route` still points to it after the move into the
        // vector.
        if (owner != _pointers.end())
            owner->second.beneath.push_back(std::move(made));
    }
    Move(*route, event.position);
    // The route may already have moved in this frame, in which case the Move above has just made
    // its delta 0. The delta of the event that was passed on replaces it.
    route->event->delta = event.delta;
    route->event->scrollDelta = event.scrollDelta;
    Route(*route, kind);
    // A pointer-up that comes while the pointer drags is the cover's, at the start of its drag: the press
    // beneath ends there, and what it pressed is not clicked at the release.
    if (kind == InputKind::PointerUp && event.isDragging)
        route->event->pressedObject = route->clickedObject = nullptr;
    return route->event->hitObject.Get();
}

void UiEvents::Route(Pointer& pointer, InputKind kind) {
    PointerEvent& event = *pointer.event;
    switch (kind) {
    case InputKind::PointerEnter:
        return Hover(pointer, event.hitObject.Get());
    case InputKind::PointerExit:
        return Hover(pointer, nullptr);
    case InputKind::PointerDown:
        return RoutePress(pointer);
    case InputKind::InitializePotentialDrag:
        // The object is noted before any drag, and Drag does nothing without it. BeginDrag later
        // turns the note into a drag.
        event.draggedObject = FindHandler(event.hitObject.Get(), InputKind::Drag);
        return Send(event.draggedObject.Get(), kind, event);
    case InputKind::BeginDrag:
        if (!event.draggedObject)
            return;
        event.isDragging = true;
        Send(event.draggedObject.Get(), kind, event);
        // When a list takes over the drag from a button pressed inside it, the button gets its
        // pointer-up now and loses its click. An object that was both pressed and dragged keeps
        // its press until the release.
        if (event.pressedObject != event.draggedObject) {
            Send(event.pressedObject.Get(), InputKind::PointerUp, event);
            event.pressedObject = pointer.clickedObject = nullptr;
        }
        return;
    case InputKind::Drag:
        return Send(event.isDragging ? event.draggedObject.Get() : nullptr, kind, event);
    case InputKind::PointerUp:
        return Send(event.pressedObject.Get(), kind, event);
    case InputKind::PointerClick:
        // A click needs the same click handler under the pointer at the release as at the press,
        // though the graphic that is hit may be another one below it.
        if (pointer.clickedObject == FindHandler(event.hitObject.Get(), kind))
            Send(pointer.clickedObject.Get(), kind, event);
        pointer.clickedObject = nullptr;
        return;
    case InputKind::Drop:
        if (event.isDragging)
            Bubble(kind, event);
        return;
    case InputKind::EndDrag:
        if (event.isDragging)
            Send(event.draggedObject.Get(), kind, event);
        event.isDragging = false;
        return;
    case InputKind::Scroll:
        return Bubble(kind, event);
    default:
        // The others come with no pointer.
        return;
    }
}

void UiEvents::RoutePress(Pointer& pointer) {
    // A filter or a sorting order can change without any canvas knowing.
    Aim(pointer);
    PointerEvent& event = *pointer.event;
    event.delta = {};
    event.pressPosition = event.position;
    event.pressCamera = pointer.hitCamera;
    event.isDragging = false;
    // A press outside the selected object clears the selection; it selects nothing here. This
    // precedes PointerDown, so that a handler may select its own object without that being undone.
    if (FindHandler(event.hitObject.Get(), InputKind::Select) != Selected())
        Select(nullptr, &event);

    pointer.clickedObject = FindHandler(event.hitObject.Get(), InputKind::PointerClick);
    SceneObject* pressed = FindHandler(event.hitObject.Get(), InputKind::PointerDown);
    // Where nothing takes PointerDown, the object to click counts as pressed, but it is not sent
    // that event.
    event.pressedObject = pressed ? pressed : pointer.clickedObject.Get();
    Send(pressed, InputKind::PointerDown, event);
}

void UiEvents::Step(Pointer& pointer, InputKind kind) {
    Route(pointer, kind);
    // A handler may have just removed or disabled a cover, so this is looked into before the next
    // step is routed.
    Uncover(pointer);
}

/// A route beneath a cover that has gone takes the place of the route that came to the cover, so that the
/// gesture under way goes on as if the cover had never been there, with its object not hit until its end.
void UiEvents::Uncover(Pointer& pointer) {
    for (size_t index = 0; index < pointer.beneath.size(); ++index) {
        const std::vector<PointerCover>& covers = pointer.beneath[index]->event->covers;
        // For covers A, B with B gone, this is the route with A alone. For A alone it is the
        // pointer itself.
        Pointer* above =
            IsThere(covers.back()) ? nullptr : RouteOf(pointer, {covers.begin(), covers.end() - 1});
        if (!above)
            continue;
        // Taken out of the list first, because Adopt sends events whose handlers may change the
        // list.
        const std::unique_ptr<Pointer> below = std::move(pointer.beneath[index]);
        pointer.beneath.erase(pointer.beneath.begin() + static_cast<ptrdiff_t>(index));
        // One that holds nothing has nothing to go on with.
        if (!below->IsIdle())
            Adopt(*above, *below);
        // Wraps to 0 at the loop's increment, so the search starts over: the list may have
        // changed, and the covers of the route above are now different.
        index = static_cast<size_t>(-1);
    }
    if (!pointer.IsInGesture() && !pointer.event->covers.empty())
        EndGesture(pointer);
}

void UiEvents::Adopt(Pointer& above, Pointer& below) {
    // What the cover's side had entered alone, the pointer leaves.
    for (const Handle<SceneObject>& object : std::exchange(above.entered, {})) {
        // An object that both routes had entered goes on without an exit, and is not entered a
        // second time.
        if (std::ranges::find(below.entered, object) == below.entered.end())
            Send(object.Get(), InputKind::PointerExit, *above.event);
    }
    // The pointer's own event stays the one that scripts may hold.
    static_cast<PointerState&>(*above.event) = *below.event;
    above.hitCamera = below.hitCamera;
    above.revision = below.revision;
    above.entered = std::move(below.entered);
    above.clickedObject = below.clickedObject;
}

void UiEvents::Press(Pointer& pointer) {
    Step(pointer, InputKind::PointerDown);
    // Comes second because the press aims the pointer anew, and the object to drag is sought from
    // what it then hits.
    Step(pointer, InputKind::InitializePotentialDrag);
}

void UiEvents::Drag(Pointer& pointer) {
    PointerEvent& event = *pointer.event;
    if (!event.draggedObject || event.delta == Vector2())
        return;
    if (!event.isDragging) {
        // Measured from the press and not from the last frame, so slow moves add up to a drag too.
        // The frame that passes the threshold sends both BeginDrag and Drag.
        if (glm::distance(event.position, event.pressPosition) < DRAG_THRESHOLD)
            return;
        Step(pointer, InputKind::BeginDrag);
    }
    Step(pointer, InputKind::Drag);
}

void UiEvents::Release(Pointer& pointer) {
    // EndDrag must come last, as it clears isDragging, without which Drop is not sent. EndGesture
    // then forgets the pressed and dragged objects, which these steps still need.
    for (const InputKind kind :
         {InputKind::PointerUp, InputKind::PointerClick, InputKind::Drop, InputKind::EndDrag})
        Step(pointer, kind);
    EndGesture(pointer);
}

/// The release ends what the covers passed beneath too, and from now on their objects are hit again.
void UiEvents::EndGesture(Pointer& pointer) {
    // Sends nothing: it only clears what the routes remember.
    const auto end = [](Pointer& route) {
        route.event->isDragging = false;
        route.event->pressedObject = route.event->draggedObject = route.clickedObject = nullptr;
    };
    end(pointer);
    for (const std::unique_ptr<Pointer>& below : pointer.beneath)
        end(*below);
    std::erase_if(pointer.beneath, [](const auto& below) { return below->IsIdle(); });
    if (!pointer.event->covers.empty()) {
        pointer.event->covers.clear();
        // Without covers the object in front may be another, and a pointer at rest would not be
        // aimed by Move.
        Aim(pointer);
    }
}

} // namespace nox
