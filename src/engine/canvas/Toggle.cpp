/*
 * Flips a control between on and off at a click or a submit, and keeps its group to one toggle.
 * State changes pass through Change, which may refuse them, and then ApplyState, which shows the
 * checkmark and claims the group.
 */
#include "engine/canvas/Toggle.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(ToggleGroup, "Engine.ToggleGroup") {
    c.About("Lets one of the enabled toggles that name it be on at a time.");
    c.Field("allowsNone", &ToggleGroup::allowsNone)
        .About("Whether the one that is on may be turned off, leaving none.");
}

NOX_DESCRIBE(Toggle, "Engine.Toggle") {
    c.About("A control that is on or off, and changes at a click.");
    c.Field("isOn", &Toggle::IsOn, &Toggle::SetOn)
        .About("Whether it is on; setting it calls onValueChanged when it changes.");
    c.WatchedField("checkmark", &Toggle::_checkmark, &Toggle::ApplyState)
        .About("The graphic that shows while it is on.");
    c.WatchedField("group", &Toggle::_group, &Toggle::ApplyState)
        .About("The group of which one toggle at a time is on; nil for none.");
    c.Field("onValueChanged", &Toggle::onValueChanged)
        .About("The event of a change; listeners get the new state, true for on.");
    c.Method("SetOnSilently(isOn)", &Toggle::SetOnSilently)
        .About("Sets the state without calling onValueChanged.");
}

void Toggle::SetOn(bool isOn) {
    // Change comes first, so the state is set even where no event is raised.
    if (Change(isOn) && RaisesEvents())
        onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (Accepts(event))
        SetOn(!_isOn);
}

void Toggle::OnSubmit(InputEvent&) {
    if (IsUsable())
        SetOn(!_isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ApplyState();
}

bool Toggle::Change(bool isOn) {
    // An active toggle that is its group's current one cannot be turned off unless the group
    // allows none.
    const bool mustStayOn = _group && _group->_current == this && !_group->allowsNone && IsActiveAndEnabled();
    if (isOn == _isOn || (!isOn && mustStayOn))
        return false;
    _isOn = isOn;
    ApplyState();
    return true;
}

void Toggle::ApplyState() {
    if (!RaisesEvents())
        return;
    if (_checkmark)
        _checkmark->SetTint(_isOn ? Color::White() : Color::Clear());
    if (!_group || !_isOn || !IsActiveAndEnabled())
        return;
    // The group is claimed before the former toggle is turned off; while still current, it would
    // refuse. Its event thus comes before this toggle's own, and even when this one was set
    // silently.
    const Handle<Toggle> former = std::exchange(_group->_current, this);
    if (former && former != this && former->_group == _group)
        former->SetOn(false);
}

} // namespace nox
