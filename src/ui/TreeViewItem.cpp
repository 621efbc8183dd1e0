/*
 * Fills an item's labels from its record, folds and unfolds its subtree, and works out where its
 * children stand. Placing works as a cursor: SetLocalPos starts a pass by setting renderYPos and
 * renderIndex, then each getChildyindex call moves the cursor past what stands above and answers
 * the next child's y. The heights come from GetTreeViewHeight and, for whole subtrees,
 * GetAllChildViewHeight. A click on the button ends by asking the tree view to refresh. The links
 * up (_parent) and down (_children) are set by separate calls, and neither call updates the other.
 */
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
    c.About("One record of a tree, shared so that a script can change it in place.");
    c.Constructor("()", [] { return std::make_shared<TreeViewData>(); }).About("Makes an empty one.");
    c.Constructor("(id, Name, Comment, ParentID)", [](int id, std::string name, std::string comment,
                                                      int parentId) {
         return std::make_shared<TreeViewData>(id, std::move(name), std::move(comment), parentId);
     }).About("Makes one under the parent of that id, or at the top for -1.");
    c.Field("id", &TreeViewData::id).About("Its id.");
    c.Field("playerName", &TreeViewData::playerName)
        .About("The name that its item shows, in the label of the item's child \"playerName\".");
    c.Field("Comment", &TreeViewData::Comment).About("The text that its item shows in its TreeViewText.");
    c.Field("ParentID", &TreeViewData::ParentID).About("The id of its parent; -1 for none.");
}

NOX_DESCRIBE(TreeViewItem, "TreeViewItem") {
    c.About("Shows one record of a tree view, places its children and folds them away; its object has the "
            "children \"playerName\", \"ContentVertical\" and \"ContextButton\".");
    using Self = TreeViewItem;
    c.Field("Controler", &Self::Controler).About("The tree view.");
    c.Field("IsExpanding", &Self::IsExpanding).About("Whether its subtree is unfolded.");
    c.Field("showMoreTextBt", &Self::showMoreTextBt)
        .About("Placed under a top-level item's subtree while it is folded.");
    c.Field("foldBackTextBt", &Self::foldBackTextBt)
        .About("Placed under a top-level item's subtree while it is unfolded.");
    c.Field("headIcon", &Self::headIcon).About("For the scripts.");
    c.Field("line", &Self::line).About("For the scripts.");
    c.Field("TreeViewText", &Self::TreeViewText)
        .About(
            "The label that shows the record's Comment; the record's name goes to the child \"playerName\".");
    c.Field("HorizontalItemSpace", &Self::HorizontalItemSpace).About("The indentation of one level.");
    c.Field("verticalExpand", &Self::verticalExpand).About("Added to the height of the content.");
    c.Property("treeViewData", &Self::treeViewData).About("The record that it shows.");
    c.Property("parentID", &Self::parentID).About("The id of its parent record; -1 for a top-level item.");
    c.ReadOnly("localPos", &Self::localPos).About("Where it was placed last.");
    c.ReadOnly("renderYPos", &Self::renderYPos).About("Where its last child was placed.");
    c.ReadOnly("renderIndex", &Self::renderIndex).About("Which child is placed next.");
    c.ReadOnly("nextY", &Self::nextY).About("For a top-level item, minus the height of its block.");
    c.Method("SetItemData(treeViewData)", &Self::SetItemData).About("Shows the record.");
    c.Method("ContextButtonClick()", &Self::ContextButtonClick).About("Folds or unfolds the subtree.");
    c.Method("GetTreeViewHeight()", &Self::GetTreeViewHeight).About("The height of its own content.");
    // The script's debug flag is accepted and ignored.
    c.Method(
         "GetAllChildViewHeight(debug)", [](Self& self, bool) { return self.GetAllChildViewHeight(); }, false)
        .About(
            "The height of its subtree; folded children count too, since a folded subtree keeps its space.");
    c.Method("SetLocalPos(lPos, nextY)", &Self::SetLocalPos)
        .About("Places the item, and starts the placing of its children anew.");
    c.Method("getChildyindex()", &Self::getChildyindex).About("The y of the next child.");
    // The height that a script passes is ignored; the place comes from nextY, which SetLocalPos
    // stored.
    c.Method(
         "SetShowTextBtPos(allChildHeight)", [](Self& self, float) { self.SetShowTextBtPos(); }, 0.0f)
        .About("Places the fold and unfold buttons under the subtree.");
    c.Method("GetHierarchy()", &Self::GetHierarchy).About("Its depth, from 0 at the top.");
    c.Method("SetHierarchy(hierarchy)", &Self::SetHierarchy).About("Sets its depth.");
    c.Method("GetParent()", &Self::GetParent).About("Its parent item; nil for a top-level one.");
    c.Method("SetParent(parent)", &Self::SetParent)
        .About("Sets its parent item; one that would make it its own ancestor is an error.");
    c.Method("AddChildren(child)", &Self::AddChildren)
        .About("Adds a child item; one that would make it its own ancestor is an error.");
    c.Method("RemoveAllChildren()", &Self::RemoveAllChildren).About("Forgets its children.");
    // Scripts see one name for two methods: an item goes to RemoveChild, a number to
    // RemoveChildAt.
    c.Method("RemoveChildren(child)", &Self::RemoveChild).About("Forgets that child.");
    c.Method("RemoveChildren(index)", &Self::RemoveChildAt).About("Forgets the child at index, from 0.");
    c.Method("GetChildrenNumber()", &Self::GetChildrenNumber).About("How many children it has.");
    c.Method("GetChildrenByIndex(index)", &Self::GetChildrenByIndex)
        .About("The child at index, from 0; nil when there is none.");
    c.Method("getSeconChildindex()", [](Self&) { return 0; }).About("Always 0.");
}

// Copies nothing but the two texts into the labels, so after changing a record in place a script
// has to call this again to show it. parentID and the depth are not taken from the record; they
// are set separately.
void TreeViewItem::SetItemData(std::shared_ptr<TreeViewData> data) {
    const TreeViewData& record = Required(data, "treeViewData");
    const SceneObject& nameObject =
        Required(GetSceneObject().FindChild("playerName"), "the child playerName");
    Required(nameObject.GetComponent<Label>(), "a Label on playerName").SetText(record.playerName);
    Required(TreeViewText, "TreeViewText").SetText(record.Comment);
    treeViewData = std::move(data);
}

void TreeViewItem::ContextButtonClick() {
    // A click that arrives while this item is still handling one, for instance from within the
    // refresh below, is dropped. The ScopeExit lowers the flag even when a Required throws, so the
    // item stays clickable.
    if (std::exchange(_isRefreshing, true))
        return;
    const ScopeExit finish([this] { _isRefreshing = false; });
    TreeViewControl& tree = Required(Controler, "Controler");
    const SceneObject& button =
        Required(GetSceneObject().FindChild("ContextButton"), "the child ContextButton");
    // IsExpanding still holds the old state here: folding an open item turns the button to 90
    // degrees, unfolding turns it back to 0.
    button.GetTransform().SetLocalEulerAngles({0, 0, IsExpanding ? 90 : 0});
    IsExpanding = !IsExpanding;
    ShowChildren(IsExpanding);
    // The reference was taken before the children were switched, so the tree view is asked whether
    // it still lives before it is used.
    if (tree.IsAlive())
        tree.RefreshTreeView();
}

void TreeViewItem::ShowChildren(bool areShown) {
    // Walks a copy, so that a change to _children while objects are switched cannot invalidate the
    // loop. The handle is tested again after SetActive for the same reason.
    for (const Handle<TreeViewItem>& child : std::vector(_children)) {
        if (child)
            child->GetSceneObject().SetActive(areShown);
        // A folded child keeps its own subtree hidden. If A holds B, and B is folded over C,
        // unfolding A shows B but not C.
        if (child && child->IsExpanding)
            child->ShowChildren(areShown);
    }
}

UiTransform& TreeViewItem::ContentRect() const {
    return Required(UiTransform::Of(GetSceneObject().FindChild("ContentVertical")),
                    "the child ContentVertical");
}

// With a content height of 120 and the default verticalExpand of 30 this answers 150. Each call
// writes a log line, and GetAllChildViewHeight calls it once per descendant.
int TreeViewItem::GetTreeViewHeight() const {
    const float height = ContentRect().SizeDelta().y;
    Log::Info("GetTreeViewHeight {} {}", height, GetSceneObject().name);
    return Truncate(double{height} + verticalExpand);
}

// The item's own height is left out. Two children of 150, one of them with a single child of 150,
// give 450.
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

// Has to come before the getChildyindex calls of each pass, since they add to renderYPos and
// renderIndex and would otherwise go on from the last pass.
void TreeViewItem::SetLocalPos(Vector3 lPos, int blockEnd) {
    localPos = lPos;
    GetTransform().SetLocalPosition(lPos);
    renderYPos = Truncate(lPos.y);
    // A top-level item starts its cursor lower, in whole-number steps. At y 0 with a height of 150
    // and a verticalExpand of 30 it takes off 75 + 7, which leaves -82.
    if (IsTopLevel())
        renderYPos -= GetTreeViewHeight() / 2 + verticalExpand / 4;
    renderIndex = 0;
    nextY = blockEnd;
}

// Call it once per child, in order, because each call moves the cursor. Going on from -82 with an
// item height of 150, the first child stands at -232. If that child is 150 high and has 150 of
// children, the second stands at -532.
int TreeViewItem::getChildyindex() {
    // Empty handles go first, so that they neither count as children nor take up a place.
    std::erase(_children, Handle<TreeViewItem>());
    // Once all children are placed, further calls answer the last place again. An item without
    // children also returns here, so its buttons are not moved by this method.
    if (renderIndex >= GetChildrenNumber())
        return renderYPos;
    // For the first child the index is -1, which GetChildrenByIndex answers with null, so the
    // item's own height is taken off instead of a sibling's.
    if (const TreeViewItem* previous = GetChildrenByIndex(renderIndex - 1)) {
        renderYPos -= previous->GetAllChildViewHeight();
        renderYPos -= previous->GetTreeViewHeight();
    } else {
        renderYPos -= GetTreeViewHeight();
    }
    // The last child of a top-level item completes the block, so its buttons are placed now.
    if (++renderIndex == GetChildrenNumber() && IsTopLevel())
        SetShowTextBtPos();
    return renderYPos;
}

void TreeViewItem::SetShowTextBtPos() {
    // Both handles are checked while the list is built, so a missing button throws before either
    // has moved. Both get the same place and keep their x: a nextY of -600 puts them at y -500.
    for (Transform* button :
         {&Required(showMoreTextBt, "showMoreTextBt"), &Required(foldBackTextBt, "foldBackTextBt")})
        button->SetLocalPosition({button->LocalPosition().x, nextY + BUTTON_RISE, 0});
}

// Walks up from the new parent looking for this item. The walk ends because the same check kept
// earlier links free of loops. Null skips the walk and clears the parent.
void TreeViewItem::SetParent(TreeViewItem* parent) {
    for (const TreeViewItem* above = parent; above; above = above->GetParent()) {
        if (above == this)
            throw ArgumentError("an item cannot be its own ancestor");
    }
    _parent = parent;
}

// Searches the child's subtree, which also catches an item added to itself. Adding a child twice
// changes nothing, so it is placed and counted once.
void TreeViewItem::AddChildren(TreeViewItem& child) {
    if (child.Contains(*this))
        throw ArgumentError("an item cannot be its own descendant");
    if (std::ranges::find(_children, Handle<TreeViewItem>(child)) == _children.end())
        _children.emplace_back(child);
}

// An index out of range is ignored. The removed child keeps its _parent.
void TreeViewItem::RemoveChildAt(int index) {
    if (index >= 0 && index < GetChildrenNumber())
        _children.erase(_children.begin() + index);
}

TreeViewItem* TreeViewItem::GetChildrenByIndex(int index) const {
    return index >= 0 && index < GetChildrenNumber() ? _children[static_cast<size_t>(index)].Get() : nullptr;
}

// Counts the item itself as contained and skips empty handles. The recursion relies on AddChildren
// having refused loops.
bool TreeViewItem::Contains(const TreeViewItem& item) const {
    return this == &item || std::ranges::any_of(_children, [&](const Handle<TreeViewItem>& child) {
               return child && child->Contains(item);
           });
}

} // namespace nox
