#pragma once

#include "engine/canvas/Control.h"

namespace nox {

/// Hands presses and drags on its element to the Lua object of `target`.
class LuaTouch : public Control {
    NOX_CLASS(LuaTouch, Control);

public:
    Handle<SceneObject> target;
    bool isOnPointerDown = false;
    bool isOnPointerUp = false;
    bool isOnBeginDrag = false;
    bool isOnDrag = false;
    bool isOnEndDrag = false;
    /// Unless it is set, the first finger holds the element until it lifts.
    bool mulitiTouch = false;
    bool isOnlyLeft = true;

    InputKind HandledKinds() const override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override { ReportDrag(isOnBeginDrag, "onBeginDrag", event); }
    void OnDrag(PointerEvent& event) override { ReportDrag(isOnDrag, "onDrag", event); }
    void OnEndDrag(PointerEvent& event) override;

private:
    static constexpr int NO_POINTER = -1;

    void OnDisable() override;

    bool MayDrive(const PointerEvent& event) const {
        return IsUsable() && (!isOnlyLeft || event.IsPrimary());
    }
    void ReportDrag(bool isWanted, std::string_view name, PointerEvent& event);
    void Report(bool isWanted, std::string_view name, PointerEvent& event);

    int _eventPointerId = NO_POINTER;
    /// The last to hold the element. Its drag ends after it has come up and let go.
    int _draggingPointerId = NO_POINTER;
};

} // namespace nox
