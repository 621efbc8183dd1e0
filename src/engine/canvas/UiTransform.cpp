/*
 * Works out a rectangle from its parent's and keeps the layout in step with it. A rectangle that
 * changes tells its members, fits its children in turn and marks the layout dirty.
 * `MarkLayoutDirty` climbs to the highest rectangle affected and queues it with `CanvasUpdater`.
 * `RebuildLayoutNow` measures widths from the bottom up, arranges them, and then does the same for
 * heights. The sets that `ListMembers` makes spare these walks the members that have no part in
 * them.
 */
#include "engine/canvas/UiTransform.h"

#include "engine/base/ScopeExit.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/UiComponent.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace nox {
namespace {

void MarkLayoutDirtyOf(const SceneObject* object) {
    if (UiTransform* transform = UiTransform::Of(object))
        transform->MarkLayoutDirty();
}

} // namespace

NOX_DESCRIBE(UiTransform, "Engine.UiTransform") {
    c.About("A transform with a rectangle, placed against its parent's; anchors and pivot are shares of a "
            "rectangle, from (0, 0) at the bottom left to (1, 1).");
    c.WatchedField("anchorMin", &UiTransform::_anchorMin, &UiTransform::Refit)
        .About("Where the lower left corner is anchored in the parent's rectangle.");
    c.WatchedField("anchorMax", &UiTransform::_anchorMax, &UiTransform::Refit)
        .About("Where the upper right corner is anchored in the parent's rectangle.");
    c.Field("pivot", &UiTransform::Pivot, &UiTransform::SetPivot)
        .About("The point of the rectangle that it turns and scales about, and that its position is of.");
    c.Field("anchoredPosition", &UiTransform::AnchoredPosition, &UiTransform::SetAnchoredPosition)
        .About("From the pivot's counterpart between the anchors to the pivot.");
    c.Field("sizeDelta", &UiTransform::SizeDelta, &UiTransform::SetSizeDelta)
        .About("How much larger the rectangle is than the space between its anchors.");
    c.ReadOnly("rect", &UiTransform::GetRect)
        .About("The rectangle in the object's own space, whose origin is the pivot.");
    c.Method("FillParent()", &UiTransform::FillParent).About("Makes it cover its parent's rectangle.");
    c.Method("BoundsIn(space)", &UiTransform::BoundsIn)
        .About("The upright rectangle around this one in the space of another transform.");
    c.Method("ScreenToWorld(screenPoint, camera)", &UiTransform::ScreenToWorld)
        .About("Where a screen point falls on the rectangle's plane; nil when it misses. A nil camera is the "
               "overlay.");
    c.Method("ScreenToLocal(screenPoint, camera)", &UiTransform::ScreenToLocal)
        .About("The same point in the object's own space; nil when it misses.");
    c.Method("ContainsScreenPoint(screenPoint, camera)", &UiTransform::ContainsScreenPoint)
        .About("Whether a screen point falls within the rectangle; a nil camera is the overlay.");
    c.Method("RebuildLayoutNow()", &UiTransform::RebuildLayoutNow)
        .About("Lays out this rectangle, and those that its layout reaches, at once.");
}

// Both corners are stored before the one refit, so that nothing is fitted to a rectangle with just
// one of them moved.
void UiTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refit();
}

void UiTransform::SetAnchors(int axis, float min, float max) {
    _anchorMin[axis] = min;
    _anchorMax[axis] = max;
    Refit();
}

void UiTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Refit();
}

// No refit is needed: `_rect` is measured from the pivot, so moving the pivot changes neither it
// nor the children's fit.
void UiTransform::SetAnchoredPosition(Vector2 position) {
    if (std::exchange(_anchoredPosition, position) != position)
        InvalidateDrawing();
}

void UiTransform::SetSizeDelta(Vector2 delta) {
    _sizeDelta = delta;
    Refit();
}

// Solves the sum in `RefitIn` for the size delta. With a parent 200 wide and anchors at 0.25 and
// 0.75, a size of 150 gives 150 - 200 * 0.5 = 50.
void UiTransform::SetSize(int axis, float size) {
    _sizeDelta[axis] = size - ParentRect().Size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    Refit();
}

void UiTransform::Place(int axis, float inset, float size) {
    PlaceIn(ParentRect(), axis, inset, size);
}

// The inset is from the left edge on axis 0 and from the top on axis 1, where y grows upwards.
// There an inset of 10, a size of 40 and a pivot.y of 0.25 give -10 - 40 * 0.75 = -40, which puts
// the top edge at -40 + 30 = -10.
void UiTransform::PlaceIn(const Rect& parent, int axis, float inset, float size) {
    Vector2 position = _anchoredPosition;
    position[axis] = axis == 0 ? inset + size * _pivot.x : -inset - size * (1 - _pivot.y);
    SetAnchoredPosition(position);
    _sizeDelta[axis] = size;
    // Both anchors meet at 0 (left) or 1 (top), so the span between them is 0 and the size delta
    // is the whole size.
    _anchorMin[axis] = static_cast<float>(axis);
    _anchorMax[axis] = static_cast<float>(axis);
    RefitIn(parent);
}

void UiTransform::FillParent() {
    SetAnchoredPosition({});
    _sizeDelta = {};
    SetAnchors(Vector2(0), Vector2(1));
}

void UiTransform::SetLocalPosition(Vector3 position) {
    if (position.z != Transform::LocalPosition().z) {
        Transform::SetLocalPosition(position);
        InvalidateDrawing();
    }
    // x and y are kept as an offset from the anchor point: (130, 40) with the anchor point at
    // (100, 50) becomes (30, -10).
    SetAnchoredPosition(Vector2(position) - _anchorPoint);
}

Rect UiTransform::BoundsIn(const Transform& space) const {
    // Going no higher than the ancestor keeps a scale of 0 above it, and its rounding, out of the result.
    Matrix4 matrix;
    const Transform* step = this;
    for (; step && step != &space; step = step->Parent())
        matrix = step->LocalToParent() * matrix;
    // A null `step` means that `space` is no ancestor, so `matrix` leads to the world and has to
    // come back down through the inverse.
    return _rect.Transformed(step ? matrix : glm::inverse(space.LocalToWorld()) * matrix);
}

std::optional<Vector3> UiTransform::ScreenToWorld(Vector2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenToRay(screenPoint) : Ray{{screenPoint, 0}};
    const Vector3 normal = Rotation() * Vector3(0, 0, 1);
    // Solves for where the ray meets the plane through the pivot. A ray along the plane divides by
    // 0, and the infinity or NaN counts as a miss. So does a point behind a camera's ray; an
    // overlay takes either side.
    const float distance = glm::dot(Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    if (!std::isfinite(distance) || (camera && distance < 0))
        return std::nullopt;
    return ray.At(distance);
}

std::optional<Vector2> UiTransform::ScreenToLocal(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector3> point = ScreenToWorld(screenPoint, camera);
    return point ? std::optional<Vector2>(ToLocal(*point)) : std::nullopt;
}

bool UiTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> point = ScreenToLocal(screenPoint, camera);
    return point && _rect.Contains(*point) && WorldScale().x != 0 && WorldScale().y != 0;
}

UiTransform* UiTransform::Of(const SceneObject* object) {
    // Layouts ask this of every child, so it reads the object alone.
    return object && object->HasRectangle() ? static_cast<UiTransform*>(&object->GetTransform()) : nullptr;
}

template <class Visit>
void UiTransform::ForMembersIn(MemberSet members, const Visit& visit) const {
    // A visit changes no listing (see `UiComponent`), so the list is read once.
    const std::span<UiComponent* const> all = _members;
    for (size_t i = 0; i < all.size(); ++i) {
        if (Has(members, i))
            visit(*all[i]);
    }
}

// Also notes which children the layout places, for `IsMovedBy` to compare with later. Those that
// keep out are visited too: of three active children with one kept out, the count is 2 and `visit`
// runs three times.
template <class Visit>
void UiTransform::ForChildrenInLayout(const SceneObject& object, const Visit& visit) {
    _laidOutChildCount = 0;
    ForActiveChildObjects(object, [this, &visit](const SceneObject& childObject, UiTransform& child) {
        child._wasLaidOutByParent = child.IsLaidOutByParent();
        _laidOutChildCount += child._wasLaidOutByParent ? 1 : 0;
        visit(childObject, child);
    });
}

void UiTransform::MarkLayoutDirty() {
    if (!GetSceneObject().IsActiveInScene())
        return;
    // The root is the highest rectangle that a new wish of this one can move. The walk goes on above it,
    // because a layout that is under way or queued up there reaches this rectangle anyway.
    UiTransform* root = this;
    // Falls to false at the first parent that the change does not move, and stays so, since
    // nothing higher can feel it either.
    bool isRising = true;
    for (UiTransform* node = this;;) {
        if (node->_isBeingLaidOut || node->_isLayoutQueued)
            return;
        UiTransform* parent = node->UiParent();
        if (!parent || !parent->ArrangesChildren())
            break;
        isRising = isRising && parent->IsMovedBy(*node);
        if (isRising)
            root = parent;
        node = parent;
    }
    // A root that neither arranges children nor sizes itself has nothing to do. The flag set here
    // makes later calls stop in the loop above, so the root is not queued twice.
    if (root->ArrangesChildren() || root->HasArranger(&UiComponent::SizesItself)) {
        root->_isLayoutQueued = true;
        CanvasUpdater::Instance()._dirtyLayouts.emplace_back(root);
    }
}

void UiTransform::RebuildLayoutNow() {
    // The flag stops `MarkLayoutDirty` when its climb gets here, so that what the layout resizes
    // does not queue it anew. It goes back to its former value, so a nested call does not clear it
    // for the outer one.
    const ScopeExit restore(
        [this, before = std::exchange(_isBeingLaidOut, true)] { _isBeingLaidOut = before; });
    ++CanvasUpdater::Instance()._counts.layouts;
    LayOut(GetSceneObject());
}

void UiTransform::LayOut(const SceneObject& object) {
    // Widths come first, because how high a text is depends on how wide it may be. The walk that arranges the
    // widths measures each rectangle's height as it leaves it, once all below it have theirs: a tree is
    // walked three times, not four.
    MeasureWidths(object);
    Arrange(0, object);
    Arrange(1, object);
}

void UiTransform::MeasureWidths(const SceneObject& object) {
    ++CanvasUpdater::Instance()._counts.rectangles;
    if (ArrangesChildren()) {
        // A layout that heeds no wish of its children measures each as it lays it out whole (see `Arrange`).
        const bool heedsWishes = HeedsWishesOfChildren();
        // The walk runs even when wishes are not heeded, because it also records which children
        // take part.
        ForChildrenInLayout(object, [heedsWishes](const SceneObject& childObject, UiTransform& child) {
            if (heedsWishes)
                child.MeasureWidths(childObject);
        });
    }
    MeasureMembers(0);
}

// Takes the largest of each part of the members' wishes: {10, 50, 0} and {30, 20, 1} make {30, 50,
// 1}. Overrides come in a second pass, so that they work on the finished maximum. With no member
// to ask, zeros replace the former wish.
void UiTransform::MeasureMembers(int axis) {
    // The others say nothing, and the pass then reads nothing of them.
    SizeWish wish{0, 0, 0};
    ForMembersIn(_wishers, [axis, &wish](UiComponent& member) {
        const SizeWish own = member.Measure(axis);
        wish = {std::max(wish.min, own.min), std::max(wish.preferred, own.preferred),
                std::max(wish.flexible, own.flexible)};
    });
    ForMembersIn(_wishers, [axis, &wish](const UiComponent& member) { member.OverrideWish(axis, wish); });
    // The minimum wins over a smaller preferred size: 20 with a minimum of 30 becomes 30.
    wish.preferred = std::max(wish.preferred, wish.min);
    _wishes[static_cast<size_t>(axis)] = wish;
}

void UiTransform::Arrange(int axis, const SceneObject& object) {
    const bool measuresHeight = axis == 0;
    // Most rectangles arrange nothing, and the walk then visits none of their members.
    if (_arrangers != 0) {
        // Members that size this rectangle go before those that place its children, so that the
        // children are placed in the new size.
        ForMembersIn(_arrangers, [axis](UiComponent& member) {
            if (member.SizesItself())
                member.Arrange(axis);
        });
        ForMembersIn(_arrangers, [axis](UiComponent& member) {
            if (member.ArrangesChildren())
                member.Arrange(axis);
        });
    }
    if (!ArrangesChildren()) {
        // The width is settled by now, so the height can be measured even though the walk ends at
        // this rectangle.
        if (measuresHeight)
            MeasureMembers(1);
        return;
    }
    // A layout that heeds no wish of its children, as a grid does, has them where they go once it has placed
    // them on both axes, so each is then laid out whole: its tree is read while it is still at hand, not once
    // in each walk of the whole screen.
    const bool heedsWishes = HeedsWishesOfChildren();
    if (measuresHeight) {
        // Which children the layout places is as the measuring walk of widths found it.
        if (heedsWishes)
            ForActiveChildObjects(object, [axis](const SceneObject& childObject, UiTransform& child) {
                child.Arrange(axis, childObject);
            });
        MeasureMembers(1);
    } else {
        const auto visit = [axis, heedsWishes](const SceneObject& childObject, UiTransform& child) {
            if (heedsWishes)
                child.Arrange(axis, childObject);
            else
                child.LayOut(childObject);
        };
        ForActiveChildObjects(object, visit);
    }
}

// Parents are told before children. An inactive object ends the walk for its subtree, while one
// without a rectangle is just stepped through.
void UiTransform::NotifyDescendants(const SceneObject& object) {
    if (!object.IsActiveInScene())
        return;
    if (const UiTransform* transform = Of(&object)) {
        for (UiComponent* member : transform->_members)
            member->OnAncestorsChanged();
    }
    for (const auto& child : object.Children())
        NotifyDescendants(*child);
}

void UiTransform::OnAttach() {
    Refit();
    // `RefitIn` stops when the rectangle is the same as before, so the children are fitted here in
    // any case.
    RefitChildren();
}

void UiTransform::OnEnable() {
    MarkLayoutDirtyOf(GetSceneObject().Parent());
}

void UiTransform::OnDisable() {
    // The parent is asked, because this rectangle's own `MarkLayoutDirty` does nothing while its
    // object is inactive.
    MarkLayoutDirtyOf(GetSceneObject().Parent());
}

void UiTransform::OnRotatedOrScaled() {
    InvalidateDrawing();
}

void UiTransform::OnPlaced(SceneObject* formerParent) {
    Refit();
    InvalidateDrawing();
    // After a change of parent two layouts are affected: the one that lost this rectangle and the
    // one that gained it.
    MarkLayoutDirtyOf(formerParent);
    MarkLayoutDirty();
    if (formerParent != GetSceneObject().Parent())
        NotifyDescendants(GetSceneObject());
}

Rect UiTransform::ParentRect() const {
    const UiTransform* parent = UiParent();
    return parent ? parent->_rect : Rect();
}

// With a parent of {-100, -50, 200, 100}, anchors (0, 0) and (0.5, 1), the pivot at (0.5, 0.5) and
// a size delta of (-20, 0), the span is (100, 100), the anchor point (-50, 0) and the rectangle
// {-40, -50, 80, 100}.
void UiTransform::RefitIn(const Rect& parent) {
    const Vector2 span = parent.Size() * (_anchorMax - _anchorMin);
    const Vector2 anchorPoint = parent.Min() + parent.Size() * _anchorMin + span * _pivot;
    if (std::exchange(_anchorPoint, anchorPoint) != anchorPoint)
        InvalidateDrawing();

    const Vector2 size = span + _sizeDelta;
    const Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    // The children's fit depends on `_rect` and not on where it lies, so an unchanged one ends the
    // refit here; a shifted anchor point has asked for its redraw already.
    if (std::exchange(_rect, rect) == rect)
        return;
    InvalidateDrawing();
    MarkLayoutDirty();
    for (UiComponent* member : _members)
        member->OnRectChanged();
    RefitChildren();
}

void UiTransform::RefitChildren() {
    for (const auto& child : GetSceneObject().Children()) {
        if (UiTransform* transform = Of(child.get()))
            transform->RefitIn(_rect);
    }
}

void UiTransform::InvalidateDrawing() const {
    if (GetSceneObject().IsActiveInScene())
        CanvasUpdater::Instance().InvalidateDrawing();
}

// A member's place in this list decides its bit in the sets, so they are made anew with it. The
// `May` answers are taken once here and hold until the next listing.
void UiTransform::ListMembers() {
    _members.clear();
    for (const auto& component : GetSceneObject().Components()) {
        if (auto* member =
                component->IsActiveAndEnabled() ? dynamic_cast<UiComponent*>(component.get()) : nullptr)
            _members.push_back(member);
    }
    _arrangers = MembersWhose(&UiComponent::MayArrange);
    _wishers = MembersWhose(&UiComponent::MayWish);
    _mayKeepOut = std::ranges::any_of(_members, &UiComponent::MayKeepOutOfLayout);
}

bool UiTransform::HeedsWishesOfChildren() const {
    return HasArranger(&UiComponent::HeedsWishesOfChildren);
}

bool UiTransform::IsMovedBy(const UiTransform& child) const {
    // Even a layout that heeds no wishes moves when the child has started or stopped taking part
    // since the last measuring.
    return HeedsWishesOfChildren() || child.IsLaidOutByParent() != child._wasLaidOutByParent;
}

bool UiTransform::IsLaidOutByParent() const {
    return !_mayKeepOut || !HasMember(&UiComponent::KeepsOutOfLayout);
}

bool UiTransform::HasMember(bool (UiComponent::*test)() const) const {
    return std::ranges::any_of(_members, [test](const UiComponent* member) { return (member->*test)(); });
}

// Members from `LAST_MEMBER_BIT` on share that bit, so there a set bit says just that one or more
// of them passed the test.
UiTransform::MemberSet UiTransform::MembersWhose(bool (UiComponent::*test)() const) const {
    MemberSet members = 0;
    for (size_t i = 0; i < _members.size(); ++i) {
        if ((_members[i]->*test)())
            members |= MemberSet{1} << std::min(i, LAST_MEMBER_BIT);
    }
    return members;
}

// The set holds members that may arrange; the test then asks what they do now.
bool UiTransform::HasArranger(bool (UiComponent::*test)() const) const {
    for (size_t i = 0; i < _members.size(); ++i) {
        if (Has(_arrangers, i) && (_members[i]->*test)())
            return true;
    }
    return false;
}

bool UiTransform::ArrangesChildren() const {
    return _arrangers != 0 && HasArranger(&UiComponent::ArrangesChildren);
}

} // namespace nox
