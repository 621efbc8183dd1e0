/*
 * Extends the stock dropdown in two separate ways. DropDownCustom replaces the listeners of the
 * items each time the list opens, so that a tap on any item runs through its own selection code,
 * and it uses the removal of the blocker as the sign that the list has closed. UiDropDownExtend
 * keeps the behaviour of the items, but remembers the list it creates and gives the blocker
 * another click handler.
 */
#include "ui/Dropdowns.h"

#include "engine/base/Log.h"
#include "engine/canvas/ScrollView.h"
#include "engine/reflect/ClassBuilder.h"
#include "ui/PassThrough.h"

namespace nox {

NOX_DESCRIBE(DropDownCustom, "DropDownCustom") {
    c.About("A dropdown that can report a repeated choice, can stay open, and tells of its clicks and its "
            "closing; its items must be in the list's \"Viewport/Content\".");
    c.Property("PointerClickEvent", &DropDownCustom::PointerClickEvent)
        .About("The function called, with no arguments, when the dropdown is clicked; nil for none.");
    c.Property("OnCancelEvent", &DropDownCustom::OnCancelEvent)
        .About("The function called, with no arguments, at every closing of the list, also after a choice; "
               "nil for none.");
    c.Property("OnCustomValueEvent", &DropDownCustom::OnCustomValueEvent)
        .About("Scripts may set it, but nothing calls it.");
    c.Field("m_AlwaysCallback", &DropDownCustom::m_AlwaysCallback)
        .About("Whether choosing the current option calls onValueChanged too.");
    c.Field("m_seletHide", &DropDownCustom::m_seletHide)
        .About("Whether the list closes when an option is chosen.");
    c.Method("ShowController()", &DropDownCustom::ShowController)
        .About("Opens the list with every item off, and takes over the items' listeners.");
    c.Method("OnSelectItemEx(toggle)", &DropDownCustom::OnSelectItemEx)
        .About("Chooses the option of the item whose toggle this is, as a tap on it does.");
    c.Method("GetDropdownList()", &DropDownCustom::GetDropdownList)
        .About("The open list's object; nil while the list is closed.");
    c.Method("AddClick(cb)", &DropDownCustom::AddClick)
        .About("Makes cb PointerClickEvent, in place of the one before; nil for none.");
    c.Method("AddCancel(cb)", &DropDownCustom::AddCancel)
        .About("Makes cb OnCancelEvent, in place of the one before; nil for none.");
}

NOX_DESCRIBE(UiDropDownExtend, "UiDropDownExtend") {
    c.About("A dropdown whose list scripts can reach, and that lets the tap that closes it through.");
    c.Property("dropdownList", &UiDropDownExtend::dropdownList)
        .About("The open list's object; nil while the list is closed.");
    c.Method("GetListItem(index)", &UiDropDownExtend::GetListItem)
        .About("The child at index of the content of the list's scroll view, where 0 is the item template; "
               "nil when there is none.");
}

// Show comes first because it makes the list that is then looked up by name.
void DropDownCustom::ShowController() {
    Show();
    const SceneObject* content = GetSceneObject().FindChild(fmt::format("{}/Viewport/Content", LIST_NAME));
    if (!content)
        return;
    for (const Handle<Toggle>& toggle : content->GetComponentsInChildren<Toggle>()) {
        // The old listeners go before the item is turned off and the new one comes after, so
        // SetOn(false) chooses nothing.
        toggle->onValueChanged.RemoveAllListeners();
        // A group would turn one item off for every one that is turned back on, without end.
        toggle->LeaveGroup();
        toggle->SetOn(false);
        toggle->onValueChanged.AddListener([self = Handle<DropDownCustom>(this), toggle](bool) {
            if (self && toggle)
                self->OnSelectItemEx(*toggle);
        });
    }
}

// A tap on an item that is already on turns it off; its listener then turns it on again, which
// raises the listener once more, and that second call makes the choice. This lets the same option
// be tapped twice while the list stays open.
void DropDownCustom::OnSelectItemEx(Toggle& toggle) {
    // Its listener then comes back here.
    if (!toggle.IsOn())
        return toggle.SetOn(true);
    // Child 0 of the content is the item template, so the child at place 3 is option 2. The
    // template itself gives -1 and is ignored.
    const int index = static_cast<int>(toggle.GetSceneObject().SiblingIndex()) - 1;
    if (index < 0)
        return;
    Guarded([&] { index == Value() && m_AlwaysCallback ? onValueChanged.Invoke(index) : SetValue(index); });
    if (m_seletHide)
        Hide();
}

SceneObject* DropDownCustom::GetDropdownList() const {
    SceneObject* list = GetSceneObject().FindChild(LIST_NAME);
    if (list)
        Log::Info("GetDropdownList {}", list->name);
    return list;
}

// PointerClickEvent comes after the list is open, so its function can already reach the items.
void DropDownCustom::OnPointerClick(PointerEvent&) {
    ShowController();
    PointerClickEvent();
}

// The base class removes the blocker first, so OnCancelEvent runs when that is done.
void DropDownCustom::DestroyBlocker(SceneObject& blocker) {
    Dropdown::DestroyBlocker(blocker);
    OnCancelEvent();
}

SceneObject* UiDropDownExtend::GetListItem(int index) const {
    const ScrollView* view = dropdownList ? dropdownList->GetComponent<ScrollView>() : nullptr;
    if (!view || !view->content)
        return nullptr;
    const SceneObject& content = view->content->GetSceneObject();
    // A negative index becomes a huge unsigned number, so the one comparison with ChildCount
    // rejects it too: -1 gives null.
    const auto place = static_cast<size_t>(index);
    return place < content.ChildCount() ? &content.Child(place) : nullptr;
}

SceneObject& UiDropDownExtend::CreateDropdownList(SceneObject& original) {
    SceneObject& list = Dropdown::CreateDropdownList(original);
    // Nothing here resets this at closing; GetListItem relies on the handle testing as null once
    // the list is gone.
    dropdownList = list;
    Log::Info("CreateDropdownList {}", list.name);
    return list;
}

SceneObject& UiDropDownExtend::CreateBlocker(Canvas& rootCanvas) {
    SceneObject& blocker = Dropdown::CreateBlocker(rootCanvas);
    // The PassClick added next takes over the Button's work, so it has to hide the list itself, or
    // a tap outside would leave it open.
    SceneObject::Destroy(blocker.GetComponent<Button>());
    blocker.AddComponent<PassClick>().onClick = [self = Handle<Dropdown>(this)] {
        if (self)
            self->Hide();
    };
    return blocker;
}

} // namespace nox
