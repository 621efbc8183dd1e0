#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/UiComponent.h"
#include "engine/render/Sprite.h"

namespace nox {

/// The base of the components that place their object's active children.
class ChildLayout : public UiComponent {
    NOX_CLASS(ChildLayout, UiComponent);

protected:
    bool ArrangesChildren() const override { return true; }
    bool MayArrange() const override { return true; }
    bool MayWish() const override { return true; }

    /// Calls `visit` with each active child that the layout places, in order. Allocates nothing. For the
    /// hooks of a layout only.
    template <class Visit>
    void ForEachChild(const Visit& visit) const;
    size_t ChildCount() const;
    /// Inside the padding.
    float Room(int axis) const { return GetRect().Size()[axis] - _padding.Total()[axis]; }
    /// How far from the left or top edge something of that size begins.
    float StartOf(int axis, float size) const;
    /// `UiTransform::Place` of a child.
    void Place(UiTransform& child, int axis, float inset, float size) const {
        child.PlaceIn(GetRect(), axis, inset, size);
    }

    Insets _padding;
    Alignment _alignment = Alignment::TopLeft;
};

/// Puts the children in a column or a row, each at the size that it wishes for.
class StackLayout : public ChildLayout {
    NOX_CLASS(StackLayout, ChildLayout);

private:
    SizeWish Measure(int axis) override;
    void Arrange(int axis) override;

    SizeWish WishOf(const UiTransform& child, int axis) const;
    /// Without the padding.
    SizeWish TotalWish(int axis) const;
    bool IsAlong(int axis) const { return axis == (_isVertical ? 1 : 0); }
    bool Sizes(int axis) const { return axis == 0 ? _setsWidth : _setsHeight; }

    bool _isVertical = true;
    float _spacing = 0;
    /// Where these are off, the children keep the size that they have.
    bool _setsWidth = true;
    bool _setsHeight = true;
    /// Whether the children fill the stack's breadth.
    bool _stretchesAcross = true;
};

/// Puts the children in rows of equal cells.
class GridLayout : public ChildLayout {
    NOX_CLASS(GridLayout, ChildLayout);

private:
    SizeWish Measure(int axis) override;
    void Arrange(int axis) override;
    bool HeedsWishesOfChildren() const override { return false; }

    /// The columns and the rows.
    glm::ivec2 CountsFor(size_t childCount) const;
    float LengthOf(int axis, int cellCount) const;

    Vector2 _cellSize{100};
    Vector2 _spacing;
    /// 0 means as many as fit.
    int _columns = 0;
};

/// Gives its rectangle the size that its text, image or layout prefers.
class SizeFitter : public UiComponent {
    NOX_CLASS(SizeFitter, UiComponent);

private:
    bool SizesItself() const override { return true; }
    bool MayArrange() const override { return true; }
    void Arrange(int axis) override;

    bool _fitsWidth = false;
    bool _fitsHeight = false;
};

/// Says what its rectangle asks of a layout, in place of its other components. A number below 0 says nothing.
class LayoutSize : public UiComponent {
    NOX_CLASS(LayoutSize, UiComponent);

private:
    void OverrideWish(int axis, SizeWish& wish) const override;
    bool MayWish() const override { return true; }
    bool KeepsOutOfLayout() const override { return _isIgnored; }
    bool MayKeepOutOfLayout() const override { return true; }

    Vector2 _min{-1};
    Vector2 _preferred{-1};
    Vector2 _flexible{-1};
    bool _isIgnored = false;
};

} // namespace nox
