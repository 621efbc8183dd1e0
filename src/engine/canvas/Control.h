#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/InputEvent.h"
#include "engine/reflect/Event.h"

namespace nox {

/// The base of what can be selected: it shows its state by tinting a graphic, and passes the selection on at
/// a navigation key. An override of a handler calls the base's.
class Control : public UiComponent, public InputHandler {
    NOX_CLASS(Control, UiComponent);

public:
    /// Its own flag, and that of every group above it.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    /// Whether it is enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
    /// Whether that pointer may work it.
    bool Accepts(const PointerEvent& event) const { return event.IsPrimary() && IsUsable(); }

    void Select();

    InputKind HandledKinds() const override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnSelect(InputEvent& event) override;
    void OnDeselect(InputEvent& event) override;
    void OnMove(MoveEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAncestorsChanged() override { ShowState(); }

    /// False while a scene file or a clone sets the fields, when no listener must be called.
    bool RaisesEvents() const { return GetSceneObject().IsInScene(); }

private:
    Color StateTint() const;
    void ShowState();
    Control* FindNeighbour(Vector2 direction) const;

    bool _isInteractable = true;
    /// Null means the one on its own object.
    Handle<Graphic> _targetGraphic;
    Color _normalTint = Color::White();
    /// Under the pointer, or selected by a key.
    Color _highlightedTint{0.92f, 0.92f, 0.92f, 1};
    Color _pressedTint{0.75f, 0.75f, 0.75f, 1};
    Color _disabledTint{0.75f, 0.75f, 0.75f, 0.5f};
    bool _isHovered = false;
    bool _isPressed = false;
    bool _hasKeyFocus = false;
};

class Button : public Control {
    NOX_CLASS(Button, Control);

public:
    Event<> onClick;

    InputKind HandledKinds() const override {
        return Control::HandledKinds() | InputKind::PointerClick | InputKind::Submit;
    }
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(InputEvent& event) override;
};

} // namespace nox
