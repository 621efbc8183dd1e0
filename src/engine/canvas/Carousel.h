#pragma once

#include "engine/canvas/SnapScroller.h"

#include <vector>

namespace nox {

/// Shows one item of a carousel at a time. Derive from `CarouselCellOf`.
class CarouselCell : public Component {
    NOX_CLASS(CarouselCell, Component);

public:
    /// Of the item that it was given last; -1 before the first.
    int Index = -1;

    /// Places the cell: 0 is where the view begins and 1 where it ends.
    virtual void UpdatePosition(float position) = 0;
    /// The flag is set for the cell of the expanded item.
    virtual void HideExpandFrame(bool flag) = 0;
};

/// Shows any number of items in a pool of just enough cells to fill the view. A cell keeps its item for as
/// long as that is in view. Derive from `CarouselViewOf`.
class CarouselView : public Component {
    NOX_CLASS(CarouselView, Component);

public:
    Handle<SnapScroller> scroller;
    Handle<SceneObject> cellTemplate;
    /// Null means its own object.
    Handle<Transform> cellContainer;
    /// The share of the view from one cell to the next.
    float cellSpacing = 0.2f;
    /// Where in the view the item at the scroll position stands.
    float focus = 0.5f;
    bool loop = false;

    /// Lays the cells out where they are, and gives each its item again.
    void Refresh() { LayOut(true); }
    /// Tells every cell whether it has that item, and each that is recycled later.
    void ExpandCellDetail(int index);
    /// The item index of the last pooled cell that the last layout came to, shown or not.
    int SourceIndex() const { return _sourceIndex; }

protected:
    /// What the scroller reports.
    virtual void UpdatePosition(float position);
    virtual void OnSelectionChanged(int index) = 0;

    virtual int CountItems() const = 0;
    virtual void ShowItem(CarouselCell& cell) = 0;

    /// Refreshes, and connects the scroller to the new number of items.
    void OnItemsChanged();

private:
    void LayOut(bool renewsContents);
    CarouselCell& CellFor(int unwrappedIndex);
    void Assign(CarouselCell& cell, int index);

    std::vector<Handle<CarouselCell>> _pool;
    float _position = 0;
    int _sourceIndex = 0;
    std::optional<int> _expandedIndex;
    bool _isLayingOut = false;
};

struct NoCarouselContext {};

template <class Item, class Shared = NoCarouselContext>
class CarouselCellOf : public CarouselCell {
public:
    /// The view's, from the cell's first item on.
    std::shared_ptr<Shared> Context;

    virtual void UpdateContent(const Item& item) = 0;
};

template <class Item, class Shared = NoCarouselContext>
class CarouselViewOf : public CarouselView {
protected:
    void UpdateContents(std::vector<Item> items) {
        _items = std::move(items);
        OnItemsChanged();
    }

    int CountItems() const override { return static_cast<int>(_items.size()); }

    const std::shared_ptr<Shared> Context = std::make_shared<Shared>();

private:
    void ShowItem(CarouselCell& cell) override {
        auto& fitting = Required(dynamic_cast<CarouselCellOf<Item, Shared>*>(&cell),
                                 "a cell of this view's kind on cellTemplate");
        fitting.Context = Context;
        // A copy, since a script that the cell wakes may replace the items.
        fitting.UpdateContent(Item(_items.at(static_cast<size_t>(cell.Index))));
    }

    std::vector<Item> _items;
};

} // namespace nox
