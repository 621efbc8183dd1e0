#pragma once

#include "engine/canvas/Control.h"

namespace nox {

class Toggle;

/// Lets one of the enabled toggles that name it be on at a time.
class ToggleGroup : public Component {
    NOX_CLASS(ToggleGroup, Component);

public:
    /// Whether the one that is on may be turned off, leaving none.
    bool allowsNone = false;

private:
    friend class Toggle;

    Handle<Toggle> _current;
};

class Toggle : public Control {
    NOX_CLASS(Toggle, Control);

public:
    /// With the new state.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn) { Change(isOn); }
    void LeaveGroup() { _group = nullptr; }

    InputKind HandledKinds() const override {
        return Control::HandledKinds() | InputKind::PointerClick | InputKind::Submit;
    }
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(InputEvent& event) override;

protected:
    void OnEnable() override;

private:
    /// Answers whether the state has changed.
    bool Change(bool isOn);
    /// Shows it, and turns off the other toggle of its group.
    void ApplyState();

    bool _isOn = false;
    /// Shown while it is on.
    Handle<Graphic> _checkmark;
    Handle<ToggleGroup> _group;
};

} // namespace nox
