#include "engine/canvas/ScrollView.h"

// The scroll view's scrollbars, and its part in the layout.

namespace nox {

// A bar is listened to from the moment it is set, even while the view is disabled; disabling the view stops
// listening to both, and enabling it listens to both again.
void ScrollView::OnPartsChanged() {
    for (Bar& bar : _bars) {
        if (std::exchange(bar.known, bar.scrollbar) != bar.scrollbar || IsActiveAndEnabled())
            ListenTo(bar, bar.scrollbar);
    }
    QueueRebuild();
    MarkLayoutDirty();
}

void ScrollView::ListenTo(Bar& bar, Handle<Scrollbar> scrollbar) {
    if (bar.listenedTo == scrollbar)
        return;
    if (const Handle<Scrollbar> former = std::exchange(bar.listenedTo, scrollbar))
        former->onValueChanged.RemoveListener(bar.listener);
    if (scrollbar)
        scrollbar->onValueChanged.AddListener(bar.listener);
}

void ScrollView::UpdateScrollbars(Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* scrollbar = BarOf(axis).scrollbar.Get()) {
            const float length = _bounds.content.Size()[axis];
            scrollbar->SetSize(length > 0 ? (_bounds.view.Size()[axis] - std::abs(offset[axis])) / length
                                          : 1);
            scrollbar->SetValue(NormalizedPosition(axis));
        }
    }
}

void ScrollView::UpdateScrollbarVisibility() {
    for (const int axis : {1, 0}) {
        const Bar& bar = BarOf(axis);
        const bool isShown =
            bar.visibility == ScrollbarVisibility::Permanent ? Moves(axis) : NeedsScrolling(axis);
        if (!bar.scrollbar || bar.scrollbar->GetSceneObject().IsActive() == isShown)
            continue;
        bar.scrollbar->GetSceneObject().SetActive(isShown);
        MarkLayoutDirty();
    }
}

bool ScrollView::NeedsScrolling(int axis) const {
    return _bounds.content.Size()[axis] > _bounds.view.Size()[axis] + 0.01f;
}

bool ScrollView::Expands(int axis) const {
    const auto isChild = [this](const Component* part) {
        return !part || part->GetSceneObject().Parent() == &GetSceneObject();
    };
    return BarOf(axis).scrollbar &&
           BarOf(axis).visibility == ScrollbarVisibility::AutoHideAndExpandViewport && isChild(&View()) &&
           isChild(BarOf(0).scrollbar.Get()) && isChild(BarOf(1).scrollbar.Get());
}

float ScrollView::RoomFor(int axis) const {
    return BarOf(axis).scrollbar->GetRect().Size()[1 - axis] + BarOf(axis).spacing;
}

void ScrollView::MakeRoomFor(int axis) {
    Vector2 delta = View().SizeDelta();
    delta[1 - axis] = -RoomFor(axis);
    View().SetSizeDelta(delta);
}

void ScrollView::Arrange(int axis) {
    if (!content || !ArrangesChildren())
        return;
    if (axis == 0)
        return FitView();
    PlaceBar(0);
    PlaceBar(1);
    MeasureBounds();
}

void ScrollView::FitView() {
    const auto layOutContent = [this] {
        // A content that contains this view would lay it out in turn, without end.
        if (!GetSceneObject().IsWithin(content->GetSceneObject()))
            content->RebuildLayoutNow();
        MeasureBounds();
    };
    View().FillParent();
    layOutContent();
    if (Expands(1) && NeedsScrolling(1)) {
        MakeRoomFor(1);
        layOutContent();
    }
    if (Expands(0) && NeedsScrolling(0)) {
        MakeRoomFor(0);
        MeasureBounds();
        // The horizontal bar may be what makes the vertical one necessary.
        if (Expands(1) && NeedsScrolling(1))
            MakeRoomFor(1);
    }
}

/// Makes a bar span the view, and stop short of the other while that is shown.
void ScrollView::PlaceBar(int axis) {
    if (!BarOf(axis).scrollbar || !Expands(1 - axis))
        return;
    UiTransform& bar = BarOf(axis).scrollbar->GetUiTransform();
    Vector2 position = bar.AnchoredPosition();
    Vector2 delta = bar.SizeDelta();
    position[axis] = 0;
    delta[axis] = NeedsScrolling(1 - axis) ? -RoomFor(1 - axis) : 0;
    bar.SetAnchors(axis, 0, 1);
    bar.SetAnchoredPosition(position);
    bar.SetSizeDelta(delta);
}

} // namespace nox
