#include "engine/canvas/Toggle.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(ToggleGroup, "Engine.ToggleGroup") {
    c.Field("allowsNone", &ToggleGroup::allowsNone);
}

NOX_DESCRIBE(Toggle, "Engine.Toggle") {
    c.Field("isOn", &Toggle::IsOn, &Toggle::SetOn);
    c.WatchedField("checkmark", &Toggle::_checkmark, &Toggle::ApplyState);
    c.WatchedField("group", &Toggle::_group, &Toggle::ApplyState);
    c.Field("onValueChanged", &Toggle::onValueChanged);
    c.Method("SetOnSilently(isOn)", &Toggle::SetOnSilently);
}

void Toggle::SetOn(bool isOn) {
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
    const Handle<Toggle> former = std::exchange(_group->_current, this);
    if (former && former != this && former->_group == _group)
        former->SetOn(false);
}

} // namespace nox
