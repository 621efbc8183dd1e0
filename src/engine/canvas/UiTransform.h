#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>
#include <span>

namespace nox {

class Camera;
class UiComponent;

/// What a rectangle asks of a layout on one axis. A number below 0 says nothing.
struct SizeWish {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left over.
    float flexible = -1;
};

/// A transform with a rectangle, which is placed against its parent's. Anchors and pivot are shares of a
/// rectangle, from (0, 0) at the bottom left to (1, 1). An *axis* is 0 for x and 1 for y.
class UiTransform : public Transform {
    NOX_CLASS(UiTransform, Transform);

public:
    UiTransform() : Transform(Rectangle()) {}

    /// Null for none, and for an object with a plain transform.
    static UiTransform* Of(const SceneObject* object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    /// On one axis only.
    void SetAnchors(int axis, float min, float max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// From the pivot's counterpart between the anchors to the pivot.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    /// In the object's own space, whose origin is the pivot.
    const Rect& GetRect() const { return _rect; }
    /// Whatever the anchors are.
    void SetSize(int axis, float size);
    /// Anchors it to the parent's left or top edge, that far from it.
    void Place(int axis, float inset, float size);
    /// Makes it cover its parent.
    void FillParent();

    Vector3 LocalPosition() const override {
        return {_anchorPoint + _anchoredPosition, Transform::LocalPosition().z};
    }
    void SetLocalPosition(Vector3 position) override;

    /// The upright rectangle around this one in another's space.
    Rect BoundsIn(const Transform& space) const;

    /// Where a screen point falls on the rectangle's plane; none when it misses. A null camera is the
    /// overlay.
    std::optional<Vector3> ScreenToWorld(Vector2 screenPoint, const Camera* camera) const;
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

    /// The object's enabled UI components, in order. For walks that run no callbacks.
    std::span<UiComponent* const> Members() const { return _members; }

    /// Has the layout that this rectangle takes part in rebuilt before the next drawing.
    void MarkLayoutDirty();
    /// Lays out this rectangle, and those that its layout reaches, at once.
    void RebuildLayoutNow();
    /// As of the last layout that reached it. No number in it is below 0.
    const SizeWish& Wish(int axis) const { return _wishes[static_cast<size_t>(axis)]; }
    /// Whether a layout of the parent places this rectangle.
    bool IsLaidOutByParent() const;
    /// The same, as of the parent's last layout. Within that layout it is the answer, and is cheaper to get:
    /// a layout sees it for each child several times.
    bool WasLaidOutByParent() const { return _wasLaidOutByParent; }
    /// As of this rectangle's last layout, how many children it placed. Within that layout it is the answer.
    size_t LaidOutChildCount() const { return _laidOutChildCount; }

    /// Calls `visit` with the rectangle of each active child that has one, in order. For walks that run no
    /// callbacks.
    template <class Visit>
    static void ForActiveChildren(const SceneObject& parent, const Visit& visit);

    /// Calls `OnAncestorsChanged` of the enabled UI components of the object and below it.
    static void NotifyDescendants(const SceneObject& object);

private:
    friend class Canvas;
    friend class CanvasUpdater;
    friend class ChildLayout;
    friend class UiComponent;

    /// A set of members, as bits: bit i for member i, and the last bit for all the members from there on.
    using MemberSet = uint32_t;
    static constexpr size_t LAST_MEMBER_BIT = 31;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRotatedOrScaled() override;
    void OnPlaced(SceneObject* formerParent) override;

    UiTransform* UiParent() const { return Of(GetSceneObject().Parent()); }
    Rect ParentRect() const;
    /// Works out the rectangle, and those below it that follow.
    void Refit() { RefitIn(ParentRect()); }
    /// The same, where the parent's rectangle is at hand: a layout of the parent then reads nothing of the
    /// child but what it places.
    void RefitIn(const Rect& parent);
    /// `Place`, by a layout of the parent.
    void PlaceIn(const Rect& parent, int axis, float inset, float size);
    void RefitChildren();
    void InvalidateDrawing() const;
    void ListMembers();
    bool HasMember(bool (UiComponent::*test)() const) const;
    /// The same, of the members whose class may arrange.
    bool HasArranger(bool (UiComponent::*test)() const) const;
    /// The members whose class answers `test` with true.
    MemberSet MembersWhose(bool (UiComponent::*test)() const) const;
    static bool Has(MemberSet members, size_t member) {
        return (members >> std::min(member, LAST_MEMBER_BIT) & 1) != 0;
    }
    template <class Visit>
    void ForMembersIn(MemberSet members, const Visit& visit) const;
    bool ArrangesChildren() const;
    bool HeedsWishesOfChildren() const;
    /// Whether a new wish of the child, or its joining or leaving this rectangle's layout, changes that
    /// layout.
    bool IsMovedBy(const UiTransform& child) const;
    // The walks of a layout pass hand each rectangle its object, which they have at hand: getting it from the
    // rectangle would read a line of each that the pass needs nothing else of.

    /// `ForActiveChildren`, with the object of each.
    template <class Visit>
    static void ForActiveChildObjects(const SceneObject& parent, const Visit& visit);
    /// Lays out the rectangle and those that its layout reaches.
    void LayOut(const SceneObject& object);
    /// Measures the widths of the rectangle and of those that its layout reaches.
    void MeasureWidths(const SceneObject& object);
    /// Counts the children that the layout places, and visits each active child.
    template <class Visit>
    void ForChildrenInLayout(const SceneObject& object, const Visit& visit);
    /// The wish of the rectangle, from those of its members.
    void MeasureMembers(int axis);
    /// Arranges the rectangle and those that its layout reaches. The walk of widths also measures the height
    /// of each as it leaves it.
    void Arrange(int axis, const SceneObject& object);

    // What a layout pass reads of every rectangle comes first, together.
    /// In the lane of components, beside the members, which is where a pass reads it best.
    std::vector<UiComponent*, ArenaAllocator<UiComponent*, ArenaLane::Components>> _members;
    std::array<SizeWish, 2> _wishes;
    uint32_t _laidOutChildCount = 0;
    /// Those whose class may arrange, and those whose class may wish for a size, as of the last listing.
    MemberSet _arrangers = 0;
    MemberSet _wishers = 0;
    bool _isLayoutQueued = false;
    bool _isBeingLaidOut = false;
    /// Whether a `Canvas` has ever been attached: the walks of a screen ask for one at every object, and
    /// search the components only of the few that may have one. It fills what would be padding.
    bool _hasHadCanvas = false;
    /// Whether a member's class may keep the rectangle out of its parent's layout, as of the last listing.
    bool _mayKeepOut = false;
    /// As of the parent's last layout.
    bool _wasLaidOutByParent = false;
    Rect _rect{-50, -50, 100, 100};
    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100};
    Vector2 _anchorPoint;
    Vector2 _anchoredPosition;
};

template <class Visit>
void UiTransform::ForActiveChildren(const SceneObject& parent, const Visit& visit) {
    ForActiveChildObjects(
        parent, [&visit](const SceneObject& /*object*/, UiTransform& transform) { visit(transform); });
}

template <class Visit>
void UiTransform::ForActiveChildObjects(const SceneObject& parent, const Visit& visit) {
    const auto& children = parent.Children();
    const size_t count = children.size();
    for (size_t i = 0; i < count; ++i) {
        // A child's whole subtree is visited before the next child: time enough to fetch that one meanwhile.
        if (i + 1 < count)
            __builtin_prefetch(&children[i + 1]->GetTransform());
        if (UiTransform* transform = children[i]->IsActive() ? Of(children[i].get()) : nullptr)
            visit(*children[i], *transform);
    }
}

} // namespace nox
