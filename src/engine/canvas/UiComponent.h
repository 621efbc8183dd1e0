#pragma once

#include "engine/canvas/UiTransform.h"

namespace nox {

class Canvas;
class DrawList;
struct DrawState;

enum class LayoutPhase { Before, After };

/// The base of the components that work on a rectangle. Adding one gives its object a `UiTransform`.
/// An override of `OnAttach`, `OnEnable` or `OnDisable` must call the base's first.
///
/// The hooks below are called while the component is enabled. But for `Rebuild` they come in the middle of a
/// walk, so they must run no script, and must not add, remove or activate anything.
class UiComponent : public Component {
    NOX_CLASS(UiComponent, Component);

public:
    UiTransform& GetUiTransform() const { return static_cast<UiTransform&>(GetTransform()); }
    const Rect& GetRect() const { return GetUiTransform().GetRect(); }

    /// The nearest enabled canvas on the object or above it; null when there is none.
    Canvas* GetCanvas() const;

    void MarkLayoutDirty() { GetUiTransform().MarkLayoutDirty(); }
    void InvalidateDrawing();

    /// False lets a pointer pass through the graphics of this object and of those below it.
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*camera*/) const {
        return true;
    }

protected:
    void OnAttach() override { GetSceneObject().AddComponent<UiTransform>(); }
    void OnEnable() override { OnListingChanged(); }
    void OnDisable() override { OnListingChanged(); }

    virtual void OnRectChanged() {}
    /// It has been moved to another parent, or a canvas or group above it has changed.
    virtual void OnAncestorsChanged() {}

    // Layout runs for x and then for y: `Measure` from the leaves up, then `Arrange` from the root down.

    /// The greatest of the members' wishes counts.
    virtual SizeWish Measure(int /*axis*/) { return {}; }
    virtual void OverrideWish(int /*axis*/, SizeWish& /*wish*/) const {}
    /// Whether its class overrides either of those. A rectangle asks it once, when it lists its members, and
    /// asks the others nothing of its size.
    virtual bool MayWish() const { return false; }
    /// Either of these has `Arrange` called.
    virtual bool ArrangesChildren() const { return false; }
    virtual bool SizesItself() const { return false; }
    /// Whether either of those can be true for its class, whatever its state. A rectangle asks it once, when
    /// it lists its members, and skips the arranging where none can.
    virtual bool MayArrange() const { return false; }
    /// False for a layout that places its children by how many there are, whatever their wishes, so that a
    /// change of a child's wish lays out no more than that child. Asked only where `MayArrange` is true.
    virtual bool HeedsWishesOfChildren() const { return ArrangesChildren(); }
    virtual void Arrange(int /*axis*/) {}
    /// Whether the parent's layout leaves the rectangle alone.
    virtual bool KeepsOutOfLayout() const { return false; }
    /// Whether that can be true for its class, whatever its state; asked when the rectangle lists its
    /// members.
    virtual bool MayKeepOutOfLayout() const { return false; }

    /// Has `Rebuild` called before and after the next layout pass.
    void QueueRebuild();
    virtual void Rebuild(LayoutPhase /*phase*/) {}

    /// Changes how the graphics of this object and of those below it are drawn.
    virtual void AdjustDrawing(DrawState& /*state*/) const {}
    virtual void AddTo(DrawList& /*list*/, const DrawState& /*state*/) const {}

private:
    friend class CanvasUpdater;
    friend class DrawList;
    friend class UiTransform;

    void OnListingChanged();
};

} // namespace nox
