#pragma once

#include "engine/base/InsertionMap.h"
#include "engine/reflect/Event.h"
#include "ui/TreeViewItem.h"

#include <map>

namespace nox {

/// A tree of records, laid out from the top down in the scroll view on its object.
class TreeViewControl : public Component {
    NOX_CLASS(TreeViewControl, Component);

public:
    /// In the order they were added. Scripts change `Data` in place.
    using Records = InsertionMap<int, std::shared_ptr<TreeViewData>>;

    /// For top-level items, and for nested ones.
    Handle<SceneObject> Template;
    Handle<SceneObject> Template2;
    /// The parent of all items.
    Handle<Transform> TreeItems;
    /// These three are for the scripts; the layout does not read them.
    int VerticalItemSpace = 50;
    int HorizontalItemSpace = 100;
    int ItemWidth = 200;
    /// Both are added to the block of each top-level item.
    int ItemHeight = 50;
    int parentVertical = 600;
    Event<SceneObject*> ClickItemEvent;

    /// Forgets the records. The items stay until the next generation.
    void Reset() { SetData({}); }
    /// Replaces the records, which keep their order; a record that is none is left out.
    void SetData(Records records);
    /// A record that comes before its parent is never shown.
    void AddTreeData(int id, std::string name, std::string comment, int parentID);

    /// Makes an item for each record, or takes the one that it had. `RefreshTreeView` brings them into sight.
    void GenerateTreeView();
    void RefreshTreeView();
    void ClickItem(SceneObject* item) { ClickItemEvent.Invoke(item); }

private:
    void OnCreate() override { Reset(); }

    void GenerateItem(int id, const std::shared_ptr<TreeViewData>& record);
    TreeViewItem& FindOrClone(const std::string& name, bool isTopLevel);
    /// Answers the height of its block.
    int PlaceTopLevel(TreeViewItem& item, int y) const;

    Records Data;
    std::vector<Handle<TreeViewItem>> _treeViewItems;
    std::map<int, Handle<TreeViewItem>> _itemsById;
    bool _hasGenerated = false;
};

/// An example of a listener for `ClickItemEvent`.
class TreeViewTest : public Component {
    NOX_CLASS(TreeViewTest, Component);

public:
    void CallBack(SceneObject& item) const;
};

} // namespace nox
