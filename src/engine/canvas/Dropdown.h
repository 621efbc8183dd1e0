#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"

namespace nox {

/// Shows one of several options, and opens a list to choose from.
///
/// The list is a copy of `listTemplate`, an inactive object with one toggle somewhere below it. That toggle's
/// object is the item: it stays in the list, inactive, and is followed by a copy for each option, whose first
/// label shows the text.
class Dropdown : public Control {
    NOX_CLASS(Dropdown, Control);

public:
    static constexpr const char* LIST_NAME = "Dropdown List";

    Handle<SceneObject> listTemplate;
    /// With the index of the option, from 0.
    Event<int> onValueChanged;

    /// It is held within the options.
    int Value() const;
    void SetValue(int value);

    void Show();
    void Hide();

    InputKind HandledKinds() const override;
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(InputEvent& event) override;
    void OnCancel(InputEvent&) override { Hide(); }

protected:
    /// Copies the template to below the dropdown, under `LIST_NAME`. It has no items yet.
    virtual SceneObject& CreateDropdownList(SceneObject& original);
    /// Covers the screen beneath the list with an object whose `Button` closes it.
    virtual SceneObject& CreateBlocker(Canvas& rootCanvas);
    /// At every closing of the list.
    virtual void DestroyBlocker(SceneObject& blocker) { SceneObject::Destroy(&blocker); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCaption();
    void AddItems(SceneObject& list, Toggle& item);
    Toggle& AddItem(Toggle& item, int index);

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Label> _caption;
    Handle<SceneObject> _list;
    Handle<SceneObject> _blocker;
};

} // namespace nox
