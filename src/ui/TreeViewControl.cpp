/*
 * Turns a flat map of records into a tree of items and stacks them in a scroll view. The work has
 * three steps, in this order: fill Data, call GenerateTreeView, then call RefreshTreeView.
 * Generation finds or clones an object for each record, links it to its parent's item and parks it
 * out of sight. The refresh walks the same items in the same order, gives each its place and sizes
 * the scrolled content to fit. Parents are looked up among the items already made, so a parent's
 * record must come before those of its children.
 */
#include "ui/TreeViewControl.h"

#include "engine/base/Log.h"
#include "engine/canvas/ScrollView.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/NLog.h"

namespace nox {
namespace {

/// Where an item waits, out of sight, until it is laid out.
constexpr float PARKING_Y = 2000;

} // namespace

NOX_DESCRIBE(TreeViewControl, "TreeViewControl") {
    c.About("A tree of records, laid out from the top down in the scroll view on its object.");
    using Self = TreeViewControl;
    // Assigning goes through SetData, so null records are dropped from a map that a script
    // assigns.
    c.Property("Data", &Self::Data, &Self::SetData)
        .About("The records by id, in the order they were added; a map assigned whole keeps its order, and a "
               "table's records come in the order of their ids.");
    c.Field("Template", &Self::Template).About("The object that each top-level item is a copy of.");
    c.Field("Template2", &Self::Template2).About("The object that each nested item is a copy of.");
    c.Field("TreeItems", &Self::TreeItems).About("The parent of all items.");
    c.Field("VerticalItemSpace", &Self::VerticalItemSpace)
        .About("For the scripts; the layout does not read it.");
    c.Field("HorizontalItemSpace", &Self::HorizontalItemSpace)
        .About("For the scripts; the layout does not read it.");
    c.Field("ItemWidth", &Self::ItemWidth).About("For the scripts; the layout does not read it.");
    c.Field("ItemHeight", &Self::ItemHeight).About("Added to the block of each top-level item.");
    c.Field("parentVertical", &Self::parentVertical).About("Added to the block of each top-level item.");
    c.Subscription("ClickItemEvent", &Self::ClickItemEvent)
        .About("The event of a click on an item; listeners get the item's object.");
    c.Method("Reset()", &Self::Reset).About("Forgets the records; the items stay until the next generation.");
    c.Method("AddTreeData(id, Name, Comment, parentID)", &Self::AddTreeData)
        .About("Adds a record under the parent of that id, or at the top for -1; a record that comes before "
               "its parent is never shown.");
    c.Method("GenerateTreeView()", &Self::GenerateTreeView)
        .About("Makes an item for each record, or takes the one that it had; RefreshTreeView brings them "
               "into sight.");
    c.Method("RefreshTreeView()", &Self::RefreshTreeView).About("Lays the items out.");
    c.Method("ClickItem(item)", &Self::ClickItem)
        .About("Calls the listeners of ClickItemEvent with the item's object.");
    // Items have no check boxes, but scripts ask.
    c.Method("ItemIsCheck(itemName)", [](Self&, std::string_view) {
         return false;
     }).About("Always false: items have no check boxes.");
    c.Method("ItemsIsCheck()", [](Self&) {
         return std::vector<std::string>();
     }).About("Always empty: items have no check boxes.");
}

NOX_DESCRIBE(TreeViewTest, "TreeViewTest") {
    c.About("An example of a listener for ClickItemEvent.");
    c.Method("CallBack(item)", &TreeViewTest::CallBack)
        .About("Logs the text of the item's child \"TreeViewText\".");
}

void TreeViewControl::SetData(Records records) {
    // GenerateItem reads each record without a check, so null ones must not get in.
    records.EraseIf([](const auto& entry) { return !entry.second; });
    Data = std::move(records);
}

void TreeViewControl::AddTreeData(int id, std::string name, std::string comment, int parentID) {
    // The first record of an id stays; a second one is logged and dropped.
    if (Data.contains(id))
        return NLog::Log(ColorType::Red, fmt::format("有重复的消息ID {}", id));
    Data.emplace(id, std::make_shared<TreeViewData>(id, std::move(name), std::move(comment), parentID));
}

void TreeViewControl::GenerateTreeView() {
    const SceneObject& holder = Required(TreeItems, "TreeItems").GetSceneObject();
    // From the second generation on, every child is hidden first, and GenerateItem shows again
    // those that still have a record. The others stay hidden rather than being destroyed, and
    // serve again if their id comes back. The first generation hides nothing here.
    for (size_t i = 0; _hasGenerated && i < holder.ChildCount(); ++i)
        holder.Child(i).SetActive(false);
    _hasGenerated = true;
    _treeViewItems.clear();
    // Emptied so that a parent is only ever found among the items of this pass.
    _itemsById.clear();
    // Copies, since an item that wakes may run a script.
    for (const auto& [id, record] : Records(Data))
        GenerateItem(id, record);
    // An original that lies in the scene would show beside its copies, so it is hidden; one
    // outside the scene is left as it is.
    for (const Handle<SceneObject>& original : {Template, Template2}) {
        if (original && original->IsInScene())
            original->SetActive(false);
    }
}

// Records 1 at the top, 2 under 1 and 3 under 2 get hierarchies 0, 1 and 2. If record 5 names 9 as
// its parent and 9 comes later, the search finds nothing, and 5 is left without a parent and at
// hierarchy 0.
void TreeViewControl::GenerateItem(int id, const std::shared_ptr<TreeViewData>& record) {
    const bool isTopLevel = record->ParentID == TreeViewData::NO_PARENT;
    const Handle<TreeViewItem> item = FindOrClone(fmt::format("TreeViewItem{}", id), isTopLevel);
    const auto found = isTopLevel ? _itemsById.end() : _itemsById.find(record->ParentID);
    TreeViewItem* parent = found == _itemsById.end() ? nullptr : found->second.Get();
    // An item from an earlier generation may still list its old children. Those that remain add
    // themselves again when their own records come up.
    item->RemoveAllChildren();
    item->parentID = record->ParentID;
    item->SetParent(parent);
    item->SetHierarchy(parent ? parent->GetHierarchy() + 1 : 0);
    if (parent)
        parent->AddChildren(*item);

    item->GetTransform().SetLocalPosition({0, PARKING_Y, 0});
    item->GetTransform().SetLocalScale(Vector3(1));
    item->GetSceneObject().SetActive(true);
    item->SetItemData(record);
    UiTransform& content = item->ContentRect();
    // The record just set decides what the content holds, so the layout is rebuilt at once for the
    // height read next to be up to date.
    content.RebuildLayoutNow();
    NLog::Log(ColorType::Red, fmt::format("contentVerticalRect {}", content.GetRect().height));
    _treeViewItems.push_back(item);
    // Entered last, so a record that names itself as its parent finds none.
    _itemsById[id] = item;
}

// The name ties an item to its record from one generation to the next: id 12 is looked for as
// "TreeViewItem12", and a fresh copy gets that name at once. The template matters only when a copy
// is made; an item that is found is kept whichever it came from.
TreeViewItem& TreeViewControl::FindOrClone(const std::string& name, bool isTopLevel) {
    SceneObject& holder = Required(TreeItems, "TreeItems").GetSceneObject();
    SceneObject* object = holder.FindChild(name);
    if (!object) {
        const SceneObject& original =
            isTopLevel ? Required(Template, "Template") : Required(Template2, "Template2");
        object = &SceneObject::Instantiate(original, &holder);
        object->name = name;
    }
    return Required(object->GetComponent<TreeViewItem>(), "a TreeViewItem on its templates");
}

/// It runs no script, so nothing can change the tree or lay it out meanwhile.
void TreeViewControl::RefreshTreeView() {
    const ScrollView& view =
        Required(GetSceneObject().GetComponent<ScrollView>(), "a ScrollView on its object");
    UiTransform& content = Required(view.content, "the scroll view's content");
    // The top of the next block, which goes down from 0. Blocks of 700 and 650 are put at 0 and
    // -700, and y ends at -1350, for a content 1350 high.
    int y = 0;
    for (const Handle<TreeViewItem>& item : _treeViewItems) {
        // Items that are gone, hidden or not linked are passed over and take up no room.
        if (!item || !item->GetSceneObject().IsActive() || !item->IsLinked())
            continue;
        if (item->IsTopLevel()) {
            y -= PlaceTopLevel(*item, y);
        } else {
            // A nested item leaves y alone, because its top-level ancestor's block already counts
            // the height of the whole subtree. At hierarchy 2, with a parent's HorizontalItemSpace
            // of 30, it is indented by 60.
            TreeViewItem& parent = *item->GetParent();
            item->SetLocalPos({item->GetHierarchy() * parent.HorizontalItemSpace, parent.getChildyindex(), 0},
                              0);
        }
    }
    // Only the height changes; y is never above 0, so its absolute value is the total of the
    // blocks.
    content.SetSizeDelta({content.SizeDelta().x, std::abs(y)});
}

int TreeViewControl::PlaceTopLevel(TreeViewItem& item, int y) const {
    const int subtree = item.GetAllChildViewHeight();
    NLog::Log(ColorType::Red, fmt::format("tvi.GetAllChildViewHeight(){}", subtree));
    // With ItemHeight at 50 and parentVertical at 600, an item 40 high whose subtree takes 120 has
    // a block of 50 + 40 + 120 + 600 = 810, and the next top-level item starts that much lower.
    const int block = ItemHeight + item.GetTreeViewHeight() + subtree + parentVertical;
    item.SetLocalPos({item.GetHierarchy() * item.HorizontalItemSpace, y, 0}, -block);
    return block;
}

// Relies on the item having a child named TreeViewText with a Label on it, as both are required
// here.
void TreeViewTest::CallBack(SceneObject& item) const {
    const SceneObject& text = Required(item.FindChild("TreeViewText"), "the item's child TreeViewText");
    Log::Info("点击了 {}", Required(text.GetComponent<Label>(), "a Label on TreeViewText").GetText());
}

} // namespace nox
