#pragma once

#include "engine/canvas/InputEvent.h"
#include "engine/canvas/UiRaycast.h"

#include <map>
#include <memory>
#include <span>

namespace nox {

/// The event system: at the start of each frame, turns the input into events for `InputHandler`s. It runs
/// from the first canvas on. Main thread only.
class UiEvents {
public:
    /// How many pixels a pressed pointer moves before that is a drag.
    static constexpr float DRAG_THRESHOLD = 10;

    static UiEvents& Instance();

    UiEvents();

    /// The object or its nearest ancestor that handles the kind; null when none does.
    static SceneObject* FindHandler(SceneObject* object, InputKind kind);
    /// Calls the handlers of that one object. Nothing happens for null or an inactive one. The event
    /// must be of the class that they take.
    static void Send(SceneObject* object, InputKind kind, InputEvent& event);

    /// What the keys act on: the control that was pressed or moved to last.
    SceneObject* Selected() const { return _selected.Get(); }
    /// `cause` goes to the handlers; null for none in particular.
    void Select(SceneObject* object, InputEvent* cause = nullptr);

    /// Whether that finger, or by default the mouse, is over a graphic that takes ray casts.
    bool IsPointerOverUi(int pointerId = -1) const;

    /// For a cover, from its handler of the kind: routes the event on as this routes a pointer's own, to the
    /// receiver and with the state of a gesture that the pointer would have were the cover's object, and the
    /// covers that the event has come past, not there. Once the cover is disabled or gone, the gesture under
    /// way goes on beneath it as if it had never been there. A pointer-up passed while the pointer drags ends
    /// the press beneath, and another cover of the same class takes what is passed to its object whole.
    /// Answers the object hit beneath; null for none.
    SceneObject* PassBeneath(Component& cover, InputKind kind, PointerEvent& event);

private:
    /// Where the events of a pointer go: its own, or those that covers pass beneath.
    struct Pointer {
        std::shared_ptr<PointerEvent> event;
        Handle<Camera> hitCamera;
        /// Of the canvases, at the last ray cast.
        int64_t revision = 0;
        /// The hit object and its ancestors.
        std::vector<Handle<SceneObject>> entered;
        Handle<SceneObject> clickedObject;
        /// Of the pointer itself: its routes past covers, which the covers' handlers drive.
        std::vector<std::unique_ptr<Pointer>> beneath;

        bool IsInGesture() const;
        bool IsIdle() const { return entered.empty() && !IsInGesture(); }
    };

    static void Move(Pointer& pointer, Vector2 position);
    static void Aim(Pointer& pointer);
    static void Hover(Pointer& pointer, SceneObject* object);
    static Pointer* RouteOf(Pointer& pointer, std::span<const PointerCover> covers);
    static std::unique_ptr<Pointer> MakeRoute(const PointerEvent& event, std::vector<PointerCover> covers,
                                              InputKind kind);

    void Process();
    void ProcessMouse(const Mouse& mouse);
    void ProcessTouch(const Touch& touch);
    void ProcessKeys(const Input& input);
    Pointer& PointerOf(int pointerId, MouseButton button, Vector2 position);
    /// The one routing of each kind of event, for a pointer's own and for what a cover passes beneath.
    void Route(Pointer& pointer, InputKind kind);
    void RoutePress(Pointer& pointer);
    /// Routes a pointer's own event, and then lets what its covers that have gone passed go on in their
    /// place.
    void Step(Pointer& pointer, InputKind kind);
    /// The step of `Hover` for a pointer's own route and those beneath it.
    void HoverStep(Pointer& pointer, SceneObject* object);
    void Uncover(Pointer& pointer);
    void Adopt(Pointer& above, Pointer& below);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);
    void EndGesture(Pointer& pointer);

    std::map<int, Pointer> _pointers;
    Handle<SceneObject> _selected;
    bool _isSelecting = false;
    const std::shared_ptr<InputEvent> _plainEvent = std::make_shared<InputEvent>();
};

NOX_DESCRIBED(UiEvents);

} // namespace nox
