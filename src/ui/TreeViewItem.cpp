#include "ui/TreeViewItem.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/reflect/ClassBuilder.h"
#include "ui/TreeViewControl.h"

namespace nox {
namespace {

/// How far above the end of its block a top-level item's buttons stand.
constexpr int BUTTON_RISE = 100;

} // namespace

NOX_DESCRIBE(TreeViewData, "TreeViewData") {
    c.Constructor("()", [] { return std::make_shared<TreeViewData>(); });
    c.Constructor(
        "(id, Name, Comment, ParentID)", [](int id, std::string name, std::string comment, int parentId) {
            return std::make_shared<TreeViewData>(id, std::move(name), std::move(comment), parentId);
        });
    c.Field("id", &TreeViewData::id);
    c.Field("playerName", &TreeViewData::playerName);
    c.Field("Comment", &TreeViewData::Comment);
    c.Field("ParentID", &TreeViewData::ParentID);
}

NOX_DESCRIBE(TreeViewItem, "TreeViewItem") {
    using Self = TreeViewItem;
    c.Field("Controler", &Self::Controler);
    c.Field("IsExpanding", &Self::IsExpanding);
    c.Field("showMoreTextBt", &Self::showMoreTextBt);
    c.Field("foldBackTextBt", &Self::foldBackTextBt);
    c.Field("headIcon", &Self::headIcon);
    c.Field("line", &Self::line);
    c.Field("TreeViewText", &Self::TreeViewText);
    c.Field("HorizontalItemSpace", &Self::HorizontalItemSpace);
    c.Field("verticalExpand", &Self::verticalExpand);
    c.Property("treeViewData", &Self::treeViewData);
    c.Property("parentID", &Self::parentID);
    c.ReadOnly("localPos", &Self::localPos);
    c.ReadOnly("renderYPos", &Self::renderYPos);
    c.ReadOnly("renderIndex", &Self::renderIndex);
    c.ReadOnly("nextY", &Self::nextY);
    c.Method("SetItemData(treeViewData)", &Self::SetItemData);
    c.Method("ContextButtonClick()", &Self::ContextButtonClick);
    c.Method("GetTreeViewHeight()", &Self::GetTreeViewHeight);
    c.Method(
        "GetAllChildViewHeight(debug)", [](Self& self, bool) { return self.GetAllChildViewHeight(); }, false);
    c.Method("SetLocalPos(lPos, nextY)", &Self::SetLocalPos);
    c.Method("getChildyindex()", &Self::getChildyindex);
    c.Method(
        "SetShowTextBtPos(allChildHeight)", [](Self& self, float) { self.SetShowTextBtPos(); }, 0.0f);
    c.Method("GetHierarchy()", &Self::GetHierarchy);
    c.Method("SetHierarchy(hierarchy)", &Self::SetHierarchy);
    c.Method("GetParent()", &Self::GetParent);
    c.Method("SetParent(parent)", &Self::SetParent);
    c.Method("AddChildren(child)", &Self::AddChildren);
    c.Method("RemoveAllChildren()", &Self::RemoveAllChildren);
    c.Method("RemoveChildren(child)", &Self::RemoveChild);
    c.Method("RemoveChildren(index)", &Self::RemoveChildAt);
    c.Method("GetChildrenNumber()", &Self::GetChildrenNumber);
    c.Method("GetChildrenByIndex(index)", &Self::GetChildrenByIndex);
    c.Method("getSeconChildindex()", [](Self&) { return 0; });
}

void TreeViewItem::SetItemData(std::shared_ptr<TreeViewData> data) {
    const TreeViewData& record = Required(data, "treeViewData");
    const SceneObject& nameObject =
        Required(GetSceneObject().FindChild("playerName"), "the child playerName");
    Required(nameObject.GetComponent<Label>(), "a Label on playerName").SetText(record.playerName);
    Required(TreeViewText, "TreeViewText").SetText(record.Comment);
    treeViewData = std::move(data);
}

void TreeViewItem::ContextButtonClick() {
    if (std::exchange(_isRefreshing, true))
        return;
    const ScopeExit finish([this] { _isRefreshing = false; });
    TreeViewControl& tree = Required(Controler, "Controler");
    const SceneObject& button =
        Required(GetSceneObject().FindChild("ContextButton"), "the child ContextButton");
    button.GetTransform().SetLocalEulerAngles({0, 0, IsExpanding ? 90 : 0});
    IsExpanding = !IsExpanding;
    ShowChildren(IsExpanding);
    if (tree.IsAlive())
        tree.RefreshTreeView();
}

void TreeViewItem::ShowChildren(bool areShown) {
    for (const Handle<TreeViewItem>& child : std::vector(_children)) {
        if (child)
            child->GetSceneObject().SetActive(areShown);
        if (child && child->IsExpanding)
            child->ShowChildren(areShown);
    }
}

UiTransform& TreeViewItem::ContentRect() const {
    return Required(UiTransform::Of(GetSceneObject().FindChild("ContentVertical")),
                    "the child ContentVertical");
}

int TreeViewItem::GetTreeViewHeight() const {
    const float height = ContentRect().SizeDelta().y;
    Log::Info("GetTreeViewHeight {} {}", height, GetSceneObject().name);
    return Truncate(double{height} + verticalExpand);
}

int TreeViewItem::GetAllChildViewHeight() const {
    int sum = 0;
    for (const Handle<TreeViewItem>& child : _children) {
        if (child) {
            sum += child->GetTreeViewHeight();
            sum += child->GetAllChildViewHeight();
        }
    }
    return sum;
}

void TreeViewItem::SetLocalPos(Vector3 lPos, int blockEnd) {
    localPos = lPos;
    GetTransform().SetLocalPosition(lPos);
    renderYPos = Truncate(lPos.y);
    if (IsTopLevel())
        renderYPos -= GetTreeViewHeight() / 2 + verticalExpand / 4;
    renderIndex = 0;
    nextY = blockEnd;
}

int TreeViewItem::getChildyindex() {
    std::erase(_children, Handle<TreeViewItem>());
    if (renderIndex >= GetChildrenNumber())
        return renderYPos;
    if (const TreeViewItem* previous = GetChildrenByIndex(renderIndex - 1)) {
        renderYPos -= previous->GetAllChildViewHeight();
        renderYPos -= previous->GetTreeViewHeight();
    } else {
        renderYPos -= GetTreeViewHeight();
    }
    if (++renderIndex == GetChildrenNumber() && IsTopLevel())
        SetShowTextBtPos();
    return renderYPos;
}

void TreeViewItem::SetShowTextBtPos() {
    for (Transform* button :
         {&Required(showMoreTextBt, "showMoreTextBt"), &Required(foldBackTextBt, "foldBackTextBt")})
        button->SetLocalPosition({button->LocalPosition().x, nextY + BUTTON_RISE, 0});
}

void TreeViewItem::SetParent(TreeViewItem* parent) {
    for (const TreeViewItem* above = parent; above; above = above->GetParent()) {
        if (above == this)
            throw ArgumentError("an item cannot be its own ancestor");
    }
    _parent = parent;
}

void TreeViewItem::AddChildren(TreeViewItem& child) {
    if (child.Contains(*this))
        throw ArgumentError("an item cannot be its own descendant");
    if (std::ranges::find(_children, Handle<TreeViewItem>(child)) == _children.end())
        _children.emplace_back(child);
}

void TreeViewItem::RemoveChildAt(int index) {
    if (index >= 0 && index < GetChildrenNumber())
        _children.erase(_children.begin() + index);
}

TreeViewItem* TreeViewItem::GetChildrenByIndex(int index) const {
    return index >= 0 && index < GetChildrenNumber() ? _children[static_cast<size_t>(index)].Get() : nullptr;
}

bool TreeViewItem::Contains(const TreeViewItem& item) const {
    return this == &item || std::ranges::any_of(_children, [&](const Handle<TreeViewItem>& child) {
               return child && child->Contains(item);
           });
}

} // namespace nox
