#pragma once

#include "engine/device/Input.h"
#include "support/TestGame.h"

namespace nox::test {

/// A scene file of the frame pump and an overlay canvas named "Ui" with the given children. The screen is
/// 540x960, and a child that says nothing is 100x100 in its middle.
std::string UiSceneWith(const std::string& children);

/// The screen point at the middle of an object's rectangle, after any layout that is due.
Vector2 CenterOf(const std::string& path);

/// Feeds input in at the device. Each call steps the frames that it takes to arrive: one for each change.
class Gestures {
public:
    explicit Gestures(TestGame& game) : _game(game) {}

    void MoveTo(Vector2 position);
    void Press(Vector2 position, MouseButton button = MouseButton::Left);
    void Release(MouseButton button = MouseButton::Left);
    void Click(Vector2 position, MouseButton button = MouseButton::Left);
    void Click(const std::string& path) { Click(CenterOf(path)); }
    /// Presses, moves just far enough for the drag to begin, and then by `distance`. It does not release.
    void Drag(Vector2 from, Vector2 distance, MouseButton button = MouseButton::Left);
    void Wheel(Vector2 position, Vector2 notches);

    void Finger(int fingerId, TouchPhase phase, Vector2 position);
    void Type(Key key);

private:
    TestGame& _game;
};

} // namespace nox::test
