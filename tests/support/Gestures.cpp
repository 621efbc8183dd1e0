/*
 * Turns gestures into device reports on the shared Input, then steps the game so that they take
 * effect. Click and Drag are built from Press, MoveTo and Release, and a pressed button stays down
 * until Release. CenterOf supplies the positions for objects named by path.
 */
#include "support/Gestures.h"

#include "engine/base/Error.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/UiEvents.h"

namespace nox::test {

// The children are JSON objects separated by commas, and an empty string gives an empty list.
std::string UiSceneWith(const std::string& children) {
    return SceneWith(R"({"name": "Ui", "components": [{"type": "Canvas"}], "children": [)" + children + "]}");
}

Vector2 CenterOf(const std::string& path) {
    // Pending layout would leave the rectangle out of date, so it is settled first.
    CanvasUpdater::Instance().Update();
    const UiTransform* transform = UiTransform::Of(SceneObject::Find(path));
    const Canvas* canvas = transform ? Canvas::Above(&transform->GetSceneObject()) : nullptr;
    if (!canvas)
        throw Error("there is no rectangle {} on a canvas", path);
    const Vector3 center = transform->ToWorld({transform->GetRect().Center(), 0});
    // Without an event camera, the canvas's world coordinates already are screen points.
    return canvas->EventCamera() ? canvas->EventCamera()->WorldToScreen(center) : center;
}

void Gestures::MoveTo(Vector2 position) {
    Input::Instance().ReportMouseMove(position);
    _game.Step();
}

void Gestures::Press(Vector2 position, MouseButton button) {
    // The move is reported before the button, so that the press lands at the new position.
    Input::Instance().ReportMouseMove(position);
    Input::Instance().ReportMouseButton(button, true);
    _game.Step();
}

void Gestures::Release(MouseButton button) {
    Input::Instance().ReportMouseButton(button, false);
    _game.Step();
}

void Gestures::Click(Vector2 position, MouseButton button) {
    Press(position, button);
    Release(button);
}

void Gestures::Drag(Vector2 from, Vector2 distance, MouseButton button) {
    // One unit past the threshold begins the drag, and the second move then covers the full
    // distance. The pointer thus travels the threshold plus 1 plus the distance. A zero distance
    // has no direction and begins no drag.
    const Vector2 start = from + Normalized(distance) * (UiEvents::DRAG_THRESHOLD + 1);
    Press(from, button);
    MoveTo(start);
    MoveTo(start + distance);
}

void Gestures::Wheel(Vector2 position, Vector2 notches) {
    Input::Instance().ReportMouseMove(position);
    Input::Instance().ReportWheel(notches);
    _game.Step();
}

void Gestures::Finger(int fingerId, TouchPhase phase, Vector2 position) {
    // Each call reports one phase, so a whole touch takes several calls with the same finger.
    Input::Instance().ReportTouch({fingerId, position, phase});
    _game.Step();
}

void Gestures::Type(Key key) {
    Input::Instance().ReportKey(key, true);
    Input::Instance().ReportKey(key, false);
    // The press and the release are two changes and take a frame each.
    _game.Step(2);
}

} // namespace nox::test
