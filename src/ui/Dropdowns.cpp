#include "ui/Dropdowns.h"

#include "engine/base/Log.h"
#include "engine/canvas/ScrollView.h"
#include "engine/reflect/ClassBuilder.h"
#include "ui/PassThrough.h"

namespace nox {

NOX_DESCRIBE(DropDownCustom, "DropDownCustom") {
    c.Property("PointerClickEvent", &DropDownCustom::PointerClickEvent);
    c.Property("OnCancelEvent", &DropDownCustom::OnCancelEvent);
    c.Property("OnCustomValueEvent", &DropDownCustom::OnCustomValueEvent);
    c.Field("m_AlwaysCallback", &DropDownCustom::m_AlwaysCallback);
    c.Field("m_seletHide", &DropDownCustom::m_seletHide);
    c.Method("ShowController()", &DropDownCustom::ShowController);
    c.Method("OnSelectItemEx(toggle)", &DropDownCustom::OnSelectItemEx);
    c.Method("GetDropdownList()", &DropDownCustom::GetDropdownList);
    c.Method("AddClick(cb)", &DropDownCustom::AddClick);
    c.Method("AddCancel(cb)", &DropDownCustom::AddCancel);
}

NOX_DESCRIBE(UiDropDownExtend, "UiDropDownExtend") {
    c.Property("dropdownList", &UiDropDownExtend::dropdownList);
    c.Method("GetListItem(index)", &UiDropDownExtend::GetListItem);
}

void DropDownCustom::ShowController() {
    Show();
    const SceneObject* content = GetSceneObject().FindChild(fmt::format("{}/Viewport/Content", LIST_NAME));
    if (!content)
        return;
    for (const Handle<Toggle>& toggle : content->GetComponentsInChildren<Toggle>()) {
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

void DropDownCustom::OnSelectItemEx(Toggle& toggle) {
    // Its listener then comes back here.
    if (!toggle.IsOn())
        return toggle.SetOn(true);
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

void DropDownCustom::OnPointerClick(PointerEvent&) {
    ShowController();
    PointerClickEvent();
}

void DropDownCustom::DestroyBlocker(SceneObject& blocker) {
    Dropdown::DestroyBlocker(blocker);
    OnCancelEvent();
}

SceneObject* UiDropDownExtend::GetListItem(int index) const {
    const ScrollView* view = dropdownList ? dropdownList->GetComponent<ScrollView>() : nullptr;
    if (!view || !view->content)
        return nullptr;
    const SceneObject& content = view->content->GetSceneObject();
    const auto place = static_cast<size_t>(index);
    return place < content.ChildCount() ? &content.Child(place) : nullptr;
}

SceneObject& UiDropDownExtend::CreateDropdownList(SceneObject& original) {
    SceneObject& list = Dropdown::CreateDropdownList(original);
    dropdownList = list;
    Log::Info("CreateDropdownList {}", list.name);
    return list;
}

SceneObject& UiDropDownExtend::CreateBlocker(Canvas& rootCanvas) {
    SceneObject& blocker = Dropdown::CreateBlocker(rootCanvas);
    SceneObject::Destroy(blocker.GetComponent<Button>());
    blocker.AddComponent<PassClick>().onClick = [self = Handle<Dropdown>(this)] {
        if (self)
            self->Hide();
    };
    return blocker;
}

} // namespace nox
