/*
 * Measures and places UI children in stacks and grids, fits a rectangle to its own wish, and lets
 * a rectangle override what it asks for. The work goes one axis at a time, 0 for width and 1 for
 * height, with positions counted from the left and the top. Measure reports a wish with the
 * padding included, and Arrange divides the room that the rectangle really has. Both recompute
 * from the children and the settings through shared helpers, so what is reported and what is
 * placed follow the same rules.
 */
#include "engine/canvas/Layouts.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(ChildLayout, "Engine.ChildLayout") {
    c.About("The base of the components that place their object's active children.");
    c.WatchedField("padding", &ChildLayout::_padding, &ChildLayout::MarkLayoutDirty)
        .About("The room kept free inside each edge: left, bottom, right and top; none by default.");
    c.WatchedField("alignment", &ChildLayout::_alignment, &ChildLayout::MarkLayoutDirty)
        .About("Where the children sit when they do not fill the room, an Alignment; TopLeft by default.");
}

NOX_DESCRIBE(StackLayout, "Engine.StackLayout") {
    c.About(
        "Puts the children in a column or a row, each at the size that it wishes for. A child without a "
        "text, a picture, a layout or a LayoutSize wishes for none, so with the defaults a column lays it "
        "out as wide as itself and 0 high: turn setsWidth and setsHeight off for children that keep their "
        "own size.");
    c.WatchedField("isVertical", &StackLayout::_isVertical, &StackLayout::MarkLayoutDirty)
        .About("True, the default, for a column from the top; false for a row from the left.");
    c.WatchedField("spacing", &StackLayout::_spacing, &StackLayout::MarkLayoutDirty)
        .About("The room between one child and the next; 0 by default.");
    c.WatchedField("setsWidth", &StackLayout::_setsWidth, &StackLayout::MarkLayoutDirty)
        .About(
            "Whether it sets the children's widths; where it does not, they keep theirs. True by default.");
    c.WatchedField("setsHeight", &StackLayout::_setsHeight, &StackLayout::MarkLayoutDirty)
        .About(
            "Whether it sets the children's heights; where it does not, they keep theirs. True by default.");
    c.WatchedField("stretchesAcross", &StackLayout::_stretchesAcross, &StackLayout::MarkLayoutDirty)
        .About("Whether the children whose size across it sets fill the stack's breadth; true by default.");
}

NOX_DESCRIBE(GridLayout, "Engine.GridLayout") {
    c.About("Puts the children in rows of equal cells, from the top left.");
    c.WatchedField("cellSize", &GridLayout::_cellSize, &GridLayout::MarkLayoutDirty)
        .About("The width and height of each cell; 100 by 100 by default.");
    c.WatchedField("spacing", &GridLayout::_spacing, &GridLayout::MarkLayoutDirty)
        .About("The room between cells, across and down; none by default.");
    c.WatchedField("columns", &GridLayout::_columns, &GridLayout::MarkLayoutDirty)
        .About("How many cells a row has; 0, the default, means as many as fit.");
}

NOX_DESCRIBE(SizeFitter, "Engine.SizeFitter") {
    c.About("Gives its rectangle the size that its text, image or layout prefers.");
    c.WatchedField("fitsWidth", &SizeFitter::_fitsWidth, &SizeFitter::MarkLayoutDirty)
        .About("Whether it sets the width; false by default.");
    c.WatchedField("fitsHeight", &SizeFitter::_fitsHeight, &SizeFitter::MarkLayoutDirty)
        .About("Whether it sets the height; false by default.");
}

NOX_DESCRIBE(LayoutSize, "Engine.LayoutSize") {
    c.About("Says what its rectangle asks of a layout, in place of its other components; a number below 0 "
            "says nothing.");
    c.WatchedField("min", &LayoutSize::_min, &LayoutSize::MarkLayoutDirty)
        .About("The least width and height.");
    c.WatchedField("preferred", &LayoutSize::_preferred, &LayoutSize::MarkLayoutDirty)
        .About("The width and height that it wishes for.");
    c.WatchedField("flexible", &LayoutSize::_flexible, &LayoutSize::MarkLayoutDirty)
        .About("Its share of the room left over, across and down.");
    c.WatchedField("isIgnored", &LayoutSize::_isIgnored, &LayoutSize::MarkLayoutDirty)
        .About("Whether the parent's layout leaves the rectangle alone.");
}

// The body is visible in this source file only, so a layout defined elsewhere could not
// instantiate it.
template <class Visit>
void ChildLayout::ForEachChild(const Visit& visit) const {
    UiTransform::ForActiveChildren(GetSceneObject(), [&visit](UiTransform& child) {
        if (child.WasLaidOutByParent())
            visit(child);
    });
}

size_t ChildLayout::ChildCount() const {
    return GetUiTransform().LaidOutChildCount();
}

float ChildLayout::StartOf(int axis, float size) const {
    // With a left padding of 10, a room of 200, a size of 80 and a share of 0.5, the start is 10 +
    // 60 = 70. Something larger than the room gives a negative remainder, so unless the share is 0
    // it begins before the padding's edge.
    return (axis == 0 ? _padding.left : _padding.top) + (Room(axis) - size) * SharesOf(_alignment)[axis];
}

SizeWish StackLayout::WishOf(const UiTransform& child, int axis) const {
    const float size = child.GetRect().Size()[axis];
    // A child whose size is not set here wishes for exactly what it has, with no flexible share,
    // so the arithmetic in Arrange gives it back its own size.
    return Sizes(axis) ? child.Wish(axis) : SizeWish{size, size, 0};
}

SizeWish StackLayout::TotalWish(int axis) const {
    SizeWish total{0, 0, 0};
    // Zero before the first child, so that n children have n - 1 gaps.
    float gap = 0;
    ForEachChild([&](const UiTransform& child) {
        const SizeWish wish = WishOf(child, axis);
        // Along the stack the wishes add up; across it the largest counts. Two children with min
        // 10 and 30, preferred 50 and 40 and a spacing of 5 make 45 and 95 along, but 30 and 50
        // across.
        if (IsAlong(axis))
            total = {total.min + gap + wish.min, total.preferred + gap + wish.preferred,
                     total.flexible + wish.flexible};
        else
            total = {std::max(total.min, wish.min), std::max(total.preferred, wish.preferred),
                     std::max(total.flexible, wish.flexible)};
        gap = _spacing;
    });
    return total;
}

SizeWish StackLayout::Measure(int axis) {
    const SizeWish total = TotalWish(axis);
    // The flexible part is a share and not a length, so the padding does not enter it.
    return {total.min + _padding.Total()[axis], total.preferred + _padding.Total()[axis], total.flexible};
}

void StackLayout::Arrange(int axis) {
    const float room = Room(axis);
    if (!IsAlong(axis)) {
        ForEachChild([&](UiTransform& child) {
            const SizeWish wish = WishOf(child, axis);
            const bool stretches = Sizes(axis) && (_stretchesAcross || wish.flexible > 0);
            // The minimum wins over the room: a child with a minimum of 120 in a room of 100
            // sticks out. One that does not stretch takes its preferred size, cut to the room.
            const float size = std::max(wish.min, stretches ? room : std::min(room, wish.preferred));
            Place(child, axis, StartOf(axis, size), size);
        });
        return;
    }

    const SizeWish total = TotalWish(axis);
    // Below the preferred total, all children grow from min towards preferred by the same
    // fraction. With totals of 100 and 200 and a room of 150 it is 0.5, so a child with min 40 and
    // preferred 100 gets 70. Both totals contain the same gaps, which cancel out in the divisor.
    const float growth = Clamp01((room - total.min) / (total.preferred - total.min));
    const float spare = std::max(room - total.preferred, 0.0f);
    // Only room beyond the preferred total is shared out: 60 spare over a flexible total of 3
    // gives 20 per share.
    const float perShare = total.flexible > 0 ? spare / total.flexible : 0;
    // Flexible children use up the spare room, so the stack starts at the padding. Without them
    // the alignment moves the block as a whole; when room is short, spare is 0 and it starts at
    // the padding as well.
    float next = StartOf(axis, total.flexible > 0 ? room : room - spare);
    ForEachChild([&](UiTransform& child) {
        const SizeWish wish = WishOf(child, axis);
        const float size = Lerp(wish.min, wish.preferred, growth) + wish.flexible * perShare;
        Place(child, axis, next, size);
        next += size + _spacing;
    });
}

glm::ivec2 GridLayout::CountsFor(size_t childCount) const {
    const int count = static_cast<int>(childCount);
    // A row of n cells has n - 1 gaps, so one more spacing is added to the room before dividing:
    // (320 + 10) / (100 + 10) = 3 cells. The small extra keeps a rounding error from losing a
    // column that just fits.
    const int fitting = Truncate((Room(0) + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x));
    // At least 1, as it is a divisor below and in Arrange, and no more than there are children, so
    // that empty columns do not count when the grid is aligned.
    const int columns = std::clamp(_columns > 0 ? _columns : fitting, 1, std::max(count, 1));
    // Rounds up, so 7 children in 3 columns need 3 rows; no children need none.
    return {columns, (count + columns - 1) / columns};
}

float GridLayout::LengthOf(int axis, int cellCount) const {
    // For 0 cells the formula yields minus one spacing, which the maximum turns into 0.
    return std::max(static_cast<float>(cellCount) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis],
                    0.0f);
}

SizeWish GridLayout::Measure(int axis) {
    // The number of rows follows from the rectangle's current width, so a height is right only
    // once the width is settled.
    const int count = CountsFor(ChildCount())[axis];
    const float padding = _padding.Total()[axis];
    // When the columns adapt to the width, the grid can shrink to a single one, so its least width
    // is one cell. Otherwise the least size equals the preferred one.
    return {LengthOf(axis, axis == 0 && _columns <= 0 ? 1 : count) + padding,
            LengthOf(axis, count) + padding};
}

void GridLayout::Arrange(int axis) {
    const glm::ivec2 counts = CountsFor(ChildCount());
    // The block is aligned as a whole, so a last row that is not full begins at the first column
    // like the others.
    const float start = StartOf(axis, LengthOf(axis, counts[axis]));
    int index = 0;
    ForEachChild([&](UiTransform& child) {
        // With 3 columns, the child at index 4 goes to column 1 of row 1.
        const Vector2 cell(index % counts.x, index / counts.x);
        Place(child, axis, start + cell[axis] * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++index;
    });
}

void SizeFitter::Arrange(int axis) {
    if (axis == 0 ? _fitsWidth : _fitsHeight)
        GetUiTransform().SetSize(axis, GetUiTransform().Wish(axis).preferred);
}

void LayoutSize::OverrideWish(int axis, SizeWish& wish) const {
    // Zero counts as an answer and only a negative number leaves the other value. It is decided
    // per axis: a min of (-1, 30) keeps the width's minimum and sets the height's to 30.
    const auto either = [axis](Vector2 own, float other) { return own[axis] >= 0 ? own[axis] : other; };
    wish = {either(_min, wish.min), either(_preferred, wish.preferred), either(_flexible, wish.flexible)};
}

} // namespace nox
