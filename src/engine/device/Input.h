#pragma once

#include "engine/base/Maths.h"
#include "engine/reflect/Described.h"

#include <array>
#include <deque>
#include <functional>
#include <vector>

namespace nox {

enum class MouseButton { Left, Right, Middle };
NOX_DESCRIBED(MouseButton);

enum class Key { Submit, Cancel, Left, Right, Up, Down };
NOX_DESCRIBED(Key);

enum class TouchPhase { Began, Moved, Stationary, Ended };
NOX_DESCRIBED(TouchPhase);

struct ButtonState {
    bool isDown = false;
    /// In this frame.
    bool wentDown = false;
    bool wentUp = false;
};
NOX_DESCRIBED(ButtonState);

struct Touch {
    /// From 0, and the same from the finger's first frame to its last.
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};
NOX_DESCRIBED(Touch);

struct Mouse {
    static constexpr size_t BUTTON_COUNT = 3;

    /// Off the screen until the mouse has been over it.
    Vector2 position{-1};
    std::array<ButtonState, BUTTON_COUNT> buttons;
    /// The notches turned in this frame; up and right are positive.
    Vector2 wheel;
};

/// The mouse, the fingers and the keys as this frame sees them, in screen pixels. Main thread only.
///
/// What is reported shows from the next frame on. A button or finger changes once a frame at most, and the
/// rest waits its turn, so even a tap that is shorter than a frame is seen to go down and come up.
class Input {
public:
    static Input& Instance();

    Input();

    const Mouse& GetMouse() const { return _mouse; }
    /// In the order they began. One that has ended is still there for that frame.
    const std::vector<Touch>& Touches() const { return _touches; }
    ButtonState GetKey(Key key) const;

    /// The mouse, or the first finger standing in for it and its left button.
    Vector2 PointerPosition() const { return _pointerPosition; }
    ButtonState PointerButton(MouseButton button) const;

    // For the window, and for whatever stands in for one.

    void ReportMouseMove(Vector2 position);
    void ReportMouseButton(MouseButton button, bool isDown);
    void ReportWheel(Vector2 notches);
    void ReportTouch(Touch touch);
    /// A key that is reported down again repeats.
    void ReportKey(Key key, bool isDown);

private:
    static constexpr size_t KEY_COUNT = static_cast<size_t>(Key::Down) + 1;

    void BeginFrame();
    bool HasMouseButtonChanged() const;
    bool Apply(const Touch& report);

    /// Each takes effect and answers true, or answers false to wait for the next frame.
    std::deque<std::function<bool()>> _reports;
    Mouse _mouse;
    std::vector<Touch> _touches;
    std::array<ButtonState, KEY_COUNT> _keys;
    Vector2 _pointerPosition;
    /// The finger that stands in for the mouse; -1 for none.
    int _leadingFinger = -1;
    ButtonState _leadingFingerState;
};

NOX_DESCRIBED(Input);

} // namespace nox
