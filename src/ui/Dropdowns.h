#pragma once

#include "engine/canvas/Dropdown.h"

namespace nox {

/// A dropdown that can report a repeated choice, can stay open, and tells of its clicks and its closing. Its
/// items must be in the list's "Viewport/Content".
class DropDownCustom : public Dropdown {
    NOX_CLASS(DropDownCustom, Dropdown);

public:
    Callback<void()> PointerClickEvent;
    /// At every closing of the list, also after a choice.
    Callback<void()> OnCancelEvent;
    /// Scripts may set it, but nothing calls it.
    Callback<void()> OnCustomValueEvent;
    /// Whether choosing the current option raises `onValueChanged` too.
    bool m_AlwaysCallback = false;
    bool m_seletHide = true;

    /// Shows the list with every item off, and takes over the items' listeners.
    void ShowController();
    void OnSelectItemEx(Toggle& toggle);
    /// Null while the list is closed.
    SceneObject* GetDropdownList() const;
    void AddClick(Callback<void()> cb) { PointerClickEvent = std::move(cb); }
    void AddCancel(Callback<void()> cb) { OnCancelEvent = std::move(cb); }

    void OnPointerClick(PointerEvent& event) override;

private:
    void DestroyBlocker(SceneObject& blocker) override;
};

/// A dropdown whose list scripts can reach, and that lets the tap that closes it through.
class UiDropDownExtend : public Dropdown {
    NOX_CLASS(UiDropDownExtend, Dropdown);

public:
    Handle<SceneObject> dropdownList;

    /// A child of the content of the list's scroll view: 0 is the item template. Null when there is none.
    SceneObject* GetListItem(int index) const;

private:
    SceneObject& CreateDropdownList(SceneObject& original) override;
    SceneObject& CreateBlocker(Canvas& rootCanvas) override;
};

} // namespace nox
