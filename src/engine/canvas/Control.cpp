/*
 * Turns pointer and key events into the look of a control, moves the selection between controls,
 * and fires a button's clicks. The handlers only update the flags for hovering, pressing and key
 * focus, and then call ShowState, which derives the tint from them. Interactability is worked out
 * on demand from the control and the groups above it. Any new state that affects the tint must
 * therefore end in ShowState too.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiEvents.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(Control, "Engine.Control") {
    c.About("The base of what can be pressed or selected: it shows its state by tinting a graphic.");
    c.Field("interactable", &Control::_isInteractable, &Control::SetInteractable)
        .About("Whether it may be used; a group above it that is not interactable switches it off too.");
    // The graphic and the tints are tied to ShowState, so that a change shows without waiting for
    // an event.
    c.WatchedField("targetGraphic", &Control::_targetGraphic, &Control::ShowState)
        .About("The graphic that it tints; nil means the one on its own object.");
    c.WatchedField("normalTint", &Control::_normalTint, &Control::ShowState)
        .About("The tint while nothing happens to it.");
    c.WatchedField("highlightedTint", &Control::_highlightedTint, &Control::ShowState)
        .About("The tint while the pointer is over it, or it is selected by a key.");
    c.WatchedField("pressedTint", &Control::_pressedTint, &Control::ShowState)
        .About("The tint while it is pressed.");
    c.WatchedField("disabledTint", &Control::_disabledTint, &Control::ShowState)
        .About("The tint while it is not interactable.");
    c.Method("Select()", &Control::Select).About("Makes it the control that the keys act on.");
}

NOX_DESCRIBE(Button, "Engine.Button") {
    c.About("A control that calls its listeners when it is clicked.");
    c.Field("onClick", &Button::onClick)
        .About("The event of a click: a press and release over the button with the primary pointer; "
               "listeners get no arguments.");
}

bool Control::IsInteractable() const {
    // The walk begins at the control's own object. One enabled group that is not interactable
    // decides the matter, and no group nearer to the control can switch it on again.
    for (const SceneObject* object = &GetSceneObject(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return _isInteractable;
}

void Control::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    ShowState();
}

void Control::Select() {
    UiEvents::Instance().Select(&GetSceneObject());
}

InputKind Control::HandledKinds() const {
    using enum InputKind;
    // Select is the enumerator here: the using declaration hides the method of the same name.
    return PointerEnter | PointerExit | PointerDown | PointerUp | Select | Deselect | Move;
}

void Control::OnPointerEnter(PointerEvent&) {
    _isHovered = true;
    ShowState();
}

void Control::OnPointerExit(PointerEvent&) {
    _isHovered = false;
    ShowState();
}

void Control::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event))
        return;
    _isPressed = true;
    ShowState();
    UiEvents::Instance().Select(&GetSceneObject(), &event);
}

void Control::OnPointerUp(PointerEvent& event) {
    // Only the primary pointer ends the press; another leaves it as it was. Accepts is not asked,
    // so a control that was switched off while pressed is still released.
    _isPressed &= !event.IsPrimary();
    ShowState();
}

void Control::OnSelect(InputEvent& event) {
    // Only a selection that comes from a move highlights the control. A press selects it too, but
    // with a pointer event, so it does not stay highlighted afterwards.
    _hasKeyFocus = dynamic_cast<MoveEvent*>(&event) != nullptr;
    ShowState();
}

void Control::OnDeselect(InputEvent&) {
    _hasKeyFocus = false;
    ShowState();
}

void Control::OnMove(MoveEvent& event) {
    // With no neighbour in that direction the selection stays where it is.
    if (Control* neighbour = FindNeighbour(event.direction))
        UiEvents::Instance().Select(&neighbour->GetSceneObject(), &event);
}

void Control::OnEnable() {
    UiComponent::OnEnable();
    ShowState();
}

void Control::OnDisable() {
    UiComponent::OnDisable();
    // The flags are cleared so that the control does not come back hovered or pressed when it is
    // enabled again.
    _isHovered = _isPressed = _hasKeyFocus = false;
    ShowState();
}

Color Control::StateTint() const {
    if (!IsInteractable())
        return _disabledTint;
    // Pressed wins over highlighted, so a control that is both hovered and pressed shows the
    // pressed tint.
    return _isPressed ? _pressedTint : _isHovered || _hasKeyFocus ? _highlightedTint : _normalTint;
}

void Control::ShowState() {
    Graphic* graphic = _targetGraphic ? _targetGraphic.Get() : GetSceneObject().GetComponent<Graphic>();
    // A disabled control leaves its graphic white instead of in the tint of its last state.
    if (graphic && RaisesEvents())
        graphic->SetTint(IsActiveAndEnabled() ? StateTint() : Color::White());
}

/// Among the controls of the nearest canvas that has an order of its own, so that a pop-up keeps the keys.
Control* Control::FindNeighbour(Vector2 direction) const {
    const Canvas* canvas = GetCanvas();
    // A canvas that is drawn as part of another does not limit the search, so the climb goes on
    // past it.
    while (canvas && !canvas->HasOwnOrder())
        canvas = Canvas::Above(canvas->GetSceneObject().Parent());
    if (!canvas)
        return nullptr;
    const auto centerOf = [canvas](const Control& control) {
        // Centres are compared in the canvas's space, so direction and distance mean the same for
        // controls under different parents.
        return control.GetUiTransform().BoundsIn(canvas->GetTransform()).Center();
    };
    Control* best = nullptr;
    float bestScore = 0;
    for (const Handle<Control>& other : canvas->GetSceneObject().GetComponentsInChildren<Control>()) {
        const Vector2 offset = centerOf(*other) - centerOf(*this);
        // It grows as the other is nearer and more nearly straight ahead.
        const float score = glm::dot(offset, direction) / glm::dot(offset, offset);
        // Starting from 0 rules out what lies behind or exactly to the side. The control itself
        // gives 0 / 0, which compares as false. On a tie the earlier one stays.
        if (score > bestScore && other->IsUsable()) {
            best = other.Get();
            bestScore = score;
        }
    }
    return best;
}

void Button::OnPointerClick(PointerEvent& event) {
    if (Accepts(event))
        onClick.Invoke();
}

void Button::OnSubmit(InputEvent&) {
    // A submit carries no pointer to check, so it is enough that the control is usable.
    if (IsUsable())
        onClick.Invoke();
}

} // namespace nox
