#pragma once

#include "engine/canvas/InputEvent.h"
#include "engine/canvas/UiRaycast.h"

#include <map>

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

private:
    struct Pointer {
        std::shared_ptr<PointerEvent> event;
        Handle<Camera> hitCamera;
        /// Of the canvases, at the last ray cast.
        int64_t revision = 0;
        /// The hit object and its ancestors.
        std::vector<Handle<SceneObject>> entered;
        Handle<SceneObject> clickedObject;
    };

    static void Move(Pointer& pointer, Vector2 position);
    static void Aim(Pointer& pointer);
    static void Hover(Pointer& pointer, SceneObject* object);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);

    void Process();
    void ProcessMouse(const Mouse& mouse);
    void ProcessTouch(const Touch& touch);
    void ProcessKeys(const Input& input);
    Pointer& PointerOf(int pointerId, MouseButton button, Vector2 position);
    void Press(Pointer& pointer);

    std::map<int, Pointer> _pointers;
    Handle<SceneObject> _selected;
    bool _isSelecting = false;
    const std::shared_ptr<InputEvent> _plainEvent = std::make_shared<InputEvent>();
};

NOX_DESCRIBED(UiEvents);

} // namespace nox
