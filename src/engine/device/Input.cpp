/*
 * Turns device reports, whenever they come, into a state that holds still for a frame. The Report
 * methods only queue a closure; BeginFrame, run in the frame loop's Input phase, clears the last
 * frame's changes and then applies closures from the front until one refuses. That one and all
 * behind it stay queued for the next frame, so the order of reports is kept across mouse, fingers
 * and keys. The descriptions offer the same singleton to the reflection system.
 */
#include "engine/device/Input.h"

#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

namespace nox {
namespace {

// A change already recorded in this frame makes the next one of the same button wait.
bool HasChanged(const ButtonState& state) {
    return state.wentDown || state.wentUp;
}

// Fills isDown, wentDown and wentUp: true gives {true, true, false} and false gives {false, false,
// true}.
ButtonState ChangedTo(bool isDown) {
    return {isDown, isDown, !isDown};
}

} // namespace

NOX_DESCRIBE(MouseButton, "Engine.MouseButton") {
    c.About("A button of the mouse.");
    c.Enumerator("Left", MouseButton::Left);
    c.Enumerator("Right", MouseButton::Right);
    c.Enumerator("Middle", MouseButton::Middle);
}

NOX_DESCRIBE(Key, "Engine.Key") {
    c.About(
        "A key that UI navigation reads: Submit is Enter or Space, Cancel is Escape, and the arrows move.");
    c.Enumerator("Submit", Key::Submit);
    c.Enumerator("Cancel", Key::Cancel);
    c.Enumerator("Left", Key::Left);
    c.Enumerator("Right", Key::Right);
    c.Enumerator("Up", Key::Up);
    c.Enumerator("Down", Key::Down);
}

NOX_DESCRIBE(TouchPhase, "Engine.TouchPhase") {
    c.About("Where a finger is in its touch.");
    c.Enumerator("Began", TouchPhase::Began).About("It came down in this frame.");
    c.Enumerator("Moved", TouchPhase::Moved).About("It has moved in this frame.");
    c.Enumerator("Stationary", TouchPhase::Stationary).About("It is down and has not moved in this frame.");
    c.Enumerator("Ended", TouchPhase::Ended).About("It came up in this frame.");
}

NOX_DESCRIBE(ButtonState, "Engine.ButtonState") {
    c.About("A button or key as this frame sees it.");
    c.ReadOnly("isDown", &ButtonState::isDown).About("Whether it is held down.");
    c.ReadOnly("wentDown", &ButtonState::wentDown).About("Whether it went down in this frame.");
    c.ReadOnly("wentUp", &ButtonState::wentUp).About("Whether it came up in this frame.");
}

NOX_DESCRIBE(Touch, "Engine.Touch") {
    c.About("A finger on the screen as this frame sees it.");
    c.ReadOnly("fingerId", &Touch::fingerId)
        .About("Its id, from 0, the same from its first frame to its last.");
    c.ReadOnly("position", &Touch::position).About("Where it is, in screen pixels from the bottom left.");
    c.ReadOnly("phase", &Touch::phase).About("Where it is in its touch, a TouchPhase.");
}

NOX_DESCRIBE(Input, "Engine.Input") {
    c.About("The mouse, the fingers and the keys as this frame sees them, in screen pixels from the bottom "
            "left; what is reported shows from the next frame on.");
    c.StaticReadOnly("pointerPosition", [] { return Input::Instance().PointerPosition(); })
        .About("Where the mouse is, or the first finger that stands in for it; off the screen until the "
               "mouse has been over it.");
    c.StaticReadOnly("wheel", [] {
         return Input::Instance().GetMouse().wheel;
     }).About("The notches that the wheel turned in this frame; up and right are positive.");
    c.StaticReadOnly("touches", [] { return Input::Instance().Touches(); })
        .About("The fingers, in the order in which they came down; one that came up is still there for that "
               "frame.");
    c.Static("PointerButton(button)", [](MouseButton button) {
         return Input::Instance().PointerButton(button);
     }).About("The state of a mouse button, a MouseButton; the first finger stands in for the left one.");
    c.Static("GetKey(key)", [](Key key) {
         return Input::Instance().GetKey(key);
     }).About("The state of a navigation key, a Key.");
    c.Static("ReportTouch(fingerId, position, phase)",
             [](int fingerId, Vector2 position, TouchPhase phase) {
                 Input::Instance().ReportTouch({fingerId, position, phase});
             })
        .About("Reports a finger, as the device would; it shows from the next frame on, and a finger changes "
               "once a frame at most.");
}

Input& Input::Instance() {
    return Service<Input>();
}

Input::Input() {
    FrameLoop::Instance().Add(Phase::Input, [this] { BeginFrame(); });
}

ButtonState Input::GetKey(Key key) const {
    const auto index = static_cast<size_t>(key);
    // A value outside the enum reads as a key that is up; a negative one becomes a huge index and
    // fails the same test.
    return index < KEY_COUNT ? _keys[index] : ButtonState();
}

ButtonState Input::PointerButton(MouseButton button) const {
    // wentUp counts too, so the frame in which the finger lifts still shows its release and not
    // the mouse's own button.
    if (button == MouseButton::Left && (_leadingFingerState.isDown || _leadingFingerState.wentUp))
        return _leadingFingerState;
    const auto index = static_cast<size_t>(button);
    return index < Mouse::BUTTON_COUNT ? _mouse.buttons[index] : ButtonState();
}

void Input::ReportMouseMove(Vector2 position) {
    _reports.emplace_back([this, position] {
        // A move waits behind a button change, so that the position seen with a click is the one
        // where the button changed. Press at (10, 10), then move to (50, 10): this frame shows the
        // press at (10, 10) and the next one the move.
        if (HasMouseButtonChanged())
            return false;
        // Apply writes _pointerPosition too, so the mouse and the leading finger share it and the
        // last report wins.
        _pointerPosition = _mouse.position = position;
        return true;
    });
}

void Input::ReportMouseButton(MouseButton button, bool isDown) {
    // at() throws here, in the reporting call, for a button out of range, and not later inside a
    // frame. The captured reference stays good because the array and the queue are members of the
    // same object.
    _reports.emplace_back([&state = _mouse.buttons.at(static_cast<size_t>(button)), isDown] {
        if (HasChanged(state))
            return false;
        // A report that repeats the present state is used up without showing a change.
        if (state.isDown != isDown)
            state = ChangedTo(isDown);
        return true;
    });
}

void Input::ReportWheel(Vector2 notches) {
    _reports.emplace_back([this, notches] {
        // Turns within one frame add up. This never refuses, but it still waits behind a report
        // that does.
        _mouse.wheel += notches;
        return true;
    });
}

void Input::ReportTouch(Touch touch) {
    _reports.emplace_back([this, touch] { return Apply(touch); });
}

void Input::ReportKey(Key key, bool isDown) {
    _reports.emplace_back([&state = _keys.at(static_cast<size_t>(key)), isDown] {
        if (HasChanged(state))
            return false;
        // Unlike a mouse button, a key is not compared with its present state, so a repeated down
        // report sets wentDown again.
        state = ChangedTo(isDown);
        return true;
    });
}

void Input::BeginFrame() {
    // Only isDown is carried over; wentDown and wentUp fall back to false.
    for (ButtonState& button : _mouse.buttons)
        button = {button.isDown};
    for (ButtonState& key : _keys)
        key = {key.isDown};
    _leadingFingerState = {_leadingFingerState.isDown};
    _mouse.wheel = {};
    // Touches that ended have been shown for their frame. They must go before the loop below,
    // which would turn them into Stationary ones that look like held fingers.
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : _touches)
        touch.phase = TouchPhase::Stationary;

    // A report that answers false stays at the front. Down, up and down again of one key, all
    // queued in the same frame, therefore show in three successive frames.
    while (!_reports.empty() && _reports.front()())
        _reports.pop_front();
}

bool Input::HasMouseButtonChanged() const {
    return std::ranges::any_of(_mouse.buttons, HasChanged);
}

bool Input::Apply(const Touch& report) {
    const auto known = std::ranges::find(_touches, report.fingerId, &Touch::fingerId);
    if (known != _touches.end()) {
        // A finger that began or ended in this frame takes nothing more until the next, so neither
        // phase is overwritten unseen. Moves do merge: two of them keep the last position, and a
        // move followed by a lift shows only Ended.
        if (known->phase == TouchPhase::Began || known->phase == TouchPhase::Ended)
            return false;
        *known = report;
    } else if (report.phase == TouchPhase::Began) {
        // Only a finger that lands while the list is empty leads. When it lifts and a second one
        // stays down, the second is not promoted; the next leader must wait until all have gone.
        if (_touches.empty())
            _leadingFinger = report.fingerId;
        _touches.push_back(report);
    }

    if (report.fingerId == _leadingFinger) {
        _pointerPosition = report.position;
        if (report.phase == TouchPhase::Began || report.phase == TouchPhase::Ended)
            _leadingFingerState = ChangedTo(report.phase == TouchPhase::Began);
        if (report.phase == TouchPhase::Ended)
            _leadingFinger = -1;
    }
    // Also true for a report that matched nothing, such as a move of a finger that never began:
    // refusing it would hold up the whole queue.
    return true;
}

} // namespace nox
