/*
 * Shows a long list of items by moving a small pool of cells and giving them new items as they
 * come into view. OnItemsChanged connects the scroller, whose reports reach LayOut through
 * UpdatePosition; LayOut picks a cell with CellFor for each place in view and fills it with Assign
 * when its item is new. Positions count in items, so 2.5 is halfway between items 2 and 3. Cells
 * run overridable code that may destroy a cell or the view, so life is checked again after such
 * calls.
 */
#include "engine/canvas/Carousel.h"

#include "engine/base/ScopeExit.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

/// It limits the size of the pool.
constexpr float MIN_SPACING = 0.01f;
/// Keeps rounding from hiding a cell that stands right on an end of the view.
constexpr float TOLERANCE = 1e-4f;

} // namespace

NOX_DESCRIBE(CarouselCell, "Engine.CarouselCell") {
    c.About("One cell of a carousel view, which shows one item at a time.");
    c.ReadOnly("Index", &CarouselCell::Index)
        .About("The index of the item that it was given last, from 0; -1 before the first.");
    c.Method("UpdatePosition(position)", &CarouselCell::UpdatePosition)
        .About("Places the cell: 0 is where the view begins and 1 where it ends.");
    c.Method("HideExpandFrame(flag)", &CarouselCell::HideExpandFrame)
        .About("Called with true for the cell of the expanded item, and false for the others.");
}

NOX_DESCRIBE(CarouselView, "Engine.CarouselView") {
    c.About("Shows any number of items in a pool of just enough cells to fill the view; a cell keeps its "
            "item while that is in view.");
    c.Field("scroller", &CarouselView::scroller).About("The snap scroller whose position the view follows.");
    c.Field("cellTemplate", &CarouselView::cellTemplate).About("The object that each cell is a copy of.");
    c.Field("cellContainer", &CarouselView::cellContainer)
        .About("Where the cells go; nil means the view's own object.");
    c.Field("cellSpacing", &CarouselView::cellSpacing)
        .About("The share of the view from one cell to the next.");
    c.Field("focus", &CarouselView::focus)
        .About("Where in the view the item at the scroll position stands, from 0 to 1.");
    c.Field("loop", &CarouselView::loop).About("Whether the first item follows the last.");
    c.Method("Refresh()", &CarouselView::Refresh)
        .About("Lays the cells out where they are, and gives each its item again.");
    c.Method("ExpandCellDetail(index)", &CarouselView::ExpandCellDetail)
        .About("Tells every cell whether it has the item at index (from 0), and each cell that is recycled "
               "later.");
}

void CarouselView::ExpandCellDetail(int index) {
    // It is stored first, so that cells filled later learn of it in Assign.
    _expandedIndex = index;
    // The loop runs over a copy, since a cell's own code may cause a layout that resizes the pool.
    for (const Handle<CarouselCell>& cell : std::vector(_pool)) {
        if (cell)
            cell->HideExpandFrame(cell->Index == index);
    }
}

void CarouselView::UpdatePosition(float position) {
    _position = position;
    LayOut(false);
}

void CarouselView::OnItemsChanged() {
    SnapScroller& source = Required(scroller, "scroller");
    // The scroller may outlive the view. The callbacks hold a handle and test it, instead of a
    // bare pointer.
    const Handle<CarouselView> self = this;
    source.onValueChanged = [self](float position) {
        if (self)
            self->UpdatePosition(position);
    };
    source.onSelectionChanged = [self](int index) {
        if (self)
            self->OnSelectionChanged(index);
    };
    source.loops = loop;
    source.SetTotalCount(CountItems());
    // The position is read after the count is set, so that the layout starts from where the
    // scroller then stands.
    _position = source.Position();
    Refresh();
}

void CarouselView::LayOut(bool renewsContents) {
    // A layout asked for by a cell during a layout is dropped. This also keeps the pool from being
    // resized while CellFor holds a reference into it.
    if (std::exchange(_isLayingOut, true))
        return;
    const ScopeExit finish([this] { _isLayingOut = false; });
    const float spacing = std::max(Clamp01(cellSpacing), MIN_SPACING);
    const float origin = Clamp01(focus);
    // A spacing of 0.2 needs 5 + 1 = 6 cells; the tolerance keeps a quotient just under 5 from
    // losing one. The pool never shrinks.
    _pool.resize(std::max(_pool.size(), static_cast<size_t>(1 / spacing + TOLERANCE) + 1));

    // The first place at or after the view's beginning. At position 3, focus 0.5 and spacing 0.2
    // it is ceil(0.4999) = 1, which stands at 0.1; the sixth place then falls at 1.1 and is
    // hidden.
    const int first = Truncate(std::ceil(_position - origin / spacing - TOLERANCE));
    for (int place = first; place < first + static_cast<int>(_pool.size()) && IsAlive(); ++place) {
        CarouselCell& cell = CellFor(place);
        // With no items there is nothing to wrap around. Without looping, places before the first
        // or after the last item keep their number and are hidden below.
        const int index = _sourceIndex = loop && CountItems() > 0 ? WrapIndex(place, CountItems()) : place;
        const float position = origin + (static_cast<float>(place) - _position) * spacing;
        const bool isShown = index >= 0 && index < CountItems() && position <= 1 + TOLERANCE;
        const bool wasShown = cell.GetSceneObject().IsActive();
        cell.GetSceneObject().SetActive(isShown);
        if (!isShown || !cell.IsAlive())
            continue;
        // A cell that was hidden is filled again even if its index is the same.
        if (renewsContents || !wasShown || cell.Index != index)
            Assign(cell, index);
        cell.UpdatePosition(Clamp01(position));
    }
}

CarouselCell& CarouselView::CellFor(int unwrappedIndex) {
    // Neighbouring places use different slots and a place keeps its slot while scrolling: with 6
    // cells, place 7 is in slot 1. A slot whose cell is missing or destroyed gets a new copy.
    Handle<CarouselCell>& cell =
        _pool[static_cast<size_t>(WrapIndex(unwrappedIndex, static_cast<int>(_pool.size())))];
    if (!cell) {
        const SceneObject& original = Required(cellTemplate, "cellTemplate");
        Required(original.GetComponent<CarouselCell>(), "a cell on cellTemplate");
        SceneObject& parent = cellContainer ? cellContainer->GetSceneObject() : GetSceneObject();
        cell = SceneObject::Instantiate(original, &parent).GetComponent<CarouselCell>();
    }
    return *cell;
}

void CarouselView::Assign(CarouselCell& cell, int index) {
    // The index must be set before ShowItem, which may use it to look up the item.
    cell.Index = index;
    ShowItem(cell);
    if (_expandedIndex && cell.IsAlive())
        cell.HideExpandFrame(index == _expandedIndex);
}

} // namespace nox
