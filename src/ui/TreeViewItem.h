#pragma once

#include "engine/canvas/Label.h"

#include <string>
#include <vector>

namespace nox {

class TreeViewControl;

/// One record of a tree. It is shared by ownership, so a script can change it in place.
class TreeViewData : public Object {
    NOX_CLASS(TreeViewData, Object);

public:
    static constexpr int NO_PARENT = -1;

    TreeViewData() = default;
    TreeViewData(int recordId, std::string name, std::string comment, int parentId)
        : id(recordId), playerName(std::move(name)), Comment(std::move(comment)), ParentID(parentId) {}

    int id = 0;
    std::string playerName;
    std::string Comment;
    int ParentID = 0;
};

/// Shows one record of a `TreeViewControl`, places its children and folds them away. Its object has the
/// children "playerName", "ContentVertical" and "ContextButton".
class TreeViewItem : public Component {
    NOX_CLASS(TreeViewItem, Component);

public:
    Handle<TreeViewControl> Controler;
    std::shared_ptr<TreeViewData> treeViewData;
    bool IsExpanding = true;
    int parentID = TreeViewData::NO_PARENT;
    /// These two are placed under a top-level item's subtree.
    Handle<Transform> showMoreTextBt;
    Handle<Transform> foldBackTextBt;
    /// These two are for the scripts.
    Handle<Component> headIcon;
    Handle<Component> line;
    Handle<Label> TreeViewText;
    /// The indentation of one level.
    int HorizontalItemSpace = 100;
    /// Added to the height of the content.
    int verticalExpand = 30;

    void SetItemData(std::shared_ptr<TreeViewData> data);
    /// Folds or unfolds the subtree.
    void ContextButtonClick();

    bool IsTopLevel() const { return parentID == TreeViewData::NO_PARENT; }
    /// Whether its parents lead up to a top-level item.
    bool IsLinked() const { return IsTopLevel() || (_parent && _parent->IsLinked()); }
    UiTransform& ContentRect() const;

    int GetTreeViewHeight() const;
    /// Hidden children count too: screens rely on a folded subtree keeping its space.
    int GetAllChildViewHeight() const;
    /// Places the item, and starts the placing of its children anew.
    void SetLocalPos(Vector3 lPos, int blockEnd);
    /// The y of the next child.
    int getChildyindex();
    void SetShowTextBtPos();

    int GetHierarchy() const { return _hierarchy; }
    void SetHierarchy(int hierarchy) { _hierarchy = hierarchy; }
    TreeViewItem* GetParent() const { return _parent.Get(); }
    /// This and `AddChildren` throw when the item would become its own ancestor.
    void SetParent(TreeViewItem* parent);
    void AddChildren(TreeViewItem& child);
    void RemoveAllChildren() { _children.clear(); }
    void RemoveChild(TreeViewItem* child) { std::erase(_children, child); }
    void RemoveChildAt(int index);
    int GetChildrenNumber() const { return static_cast<int>(_children.size()); }
    TreeViewItem* GetChildrenByIndex(int index) const;

private:
    bool Contains(const TreeViewItem& item) const;
    void ShowChildren(bool areShown);

    Handle<TreeViewItem> _parent;
    std::vector<Handle<TreeViewItem>> _children;
    int _hierarchy = 0;
    bool _isRefreshing = false;
    Vector3 localPos;
    /// Where the last child was placed, and which is next.
    int renderYPos = 0;
    int renderIndex = 0;
    /// For a top-level item, minus the height of its block.
    int nextY = 0;
};

} // namespace nox
