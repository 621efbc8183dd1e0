#include "ui/PageView.h"

#include "engine/base/Time.h"
#include "engine/canvas/Toggle.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(PageSnapper, "PageSnapper") {
    c.Field("smooting", &PageSnapper::smooting);
    c.Field("sensitivity", &PageSnapper::sensitivity);
    c.Property("OnPageChanged", &PageSnapper::OnPageChanged);
    c.Method("GetPageCount()", &PageSnapper::GetPageCount);
    c.Method("OnBeginDrag(eventData)",
             [](PageSnapper& self, PointerEvent& event) { self.OnBeginDrag(event); });
    c.Method("OnEndDrag(eventData)", [](PageSnapper& self, PointerEvent& event) { self.OnEndDrag(event); });
}

NOX_DESCRIBE(PageView, "PageView") {
    c.Field("content", &PageView::content);
    c.Field("toggleList", &PageView::toggleList);
    c.Method("InitPosList()", &PageView::InitPosList);
    c.Method("PageTo(index)", &PageView::PageTo);
    c.Method("GetCurIndex()", &PageView::GetCurIndex);
    c.Method("OnPageChange(fn)", &PageView::OnPageChange);
    c.Method("GetIndex(index)", &PageView::GetIndex);
}

NOX_DESCRIBE(SimplePageView, "SimplePageView") {
    c.Field("isVertical", &SimplePageView::isVertical);
    c.Method("PreparePage()", &SimplePageView::PreparePage);
    c.Method("PageTo(index)", &SimplePageView::PageTo);
    c.Method("GetCurIndex()", &SimplePageView::GetCurIndex);
}

ScrollView& PageSnapper::GetScrollView() const {
    return Required(GetSceneObject().GetComponent<ScrollView>(), "a ScrollView on its object");
}

bool PageSnapper::JumpTo(int index) {
    if (index < 0 || index >= GetPageCount())
        return false;
    GetScrollView().SetNormalizedPosition(posList[static_cast<size_t>(index)], 0);
    return true;
}

int PageSnapper::EaseToNearest(float position, int axis) {
    const auto nearest =
        std::ranges::min_element(posList, {}, [&](float page) { return std::abs(page - Clamp01(position)); });
    targetValue = *nearest;
    tweenTime = 0;
    _axis = axis;
    isDrag = stopMove = false;
    return static_cast<int>(nearest - posList.begin());
}

void PageSnapper::OnUpdate() {
    if (isDrag || stopMove)
        return;
    tweenTime += Time::Delta();
    const float t = tweenTime * smooting;
    stopMove = t >= 1;
    ScrollView& view = GetScrollView();
    view.SetNormalizedPosition(Lerp(view.NormalizedPosition(_axis), targetValue, t), _axis);
}

void PageView::InitPosList() {
    const ScrollView& view = GetScrollView();
    UiTransform& pages = Required(content, "content");
    const Vector2 size = GetRect().Size();
    pages.SetSizeDelta({size.x * static_cast<float>(pages.GetSceneObject().ChildCount()), size.y});
    const float hidden = pages.GetRect().width - size.x;
    posList.resize(Required(view.content, "the scroll view's content").GetSceneObject().ChildCount());
    for (size_t i = 0; i < posList.size(); ++i)
        posList[i] = hidden == 0 ? 0 : size.x * static_cast<float>(i) / hidden;
}

void PageView::PageTo(int index) {
    if (JumpTo(index))
        ChangePage(index);
}

void PageView::GetIndex(int index) {
    const auto place = static_cast<size_t>(index);
    if (!toggleList || place >= toggleList->GetSceneObject().ChildCount())
        return;
    if (Toggle* toggle = toggleList->GetSceneObject().Child(place).GetComponent<Toggle>())
        toggle->SetOn(true);
}

void PageView::OnBeginDrag(PointerEvent&) {
    isDrag = true;
    startDragHorizontal = GetScrollView().NormalizedPosition(0);
}

void PageView::OnEndDrag(PointerEvent&) {
    if (posList.empty())
        return;
    const float position = GetScrollView().NormalizedPosition(0);
    ChangePage(EaseToNearest(position + (position - startDragHorizontal) * sensitivity, 0));
}

void PageView::ChangePage(int index) {
    if (std::exchange(currentPageIndex, index) != index) {
        OnPageChanged(index);
        LuaFunction(fnChange).Call(index);
    }
    GetIndex(index);
}

void SimplePageView::PreparePage() {
    const UiTransform& content = Required(GetScrollView().content, "the scroll view's content");
    posList.resize(posList.size() + content.GetSceneObject().ChildCount());
}

void SimplePageView::OnEndDrag(PointerEvent&) {
    if (!posList.empty())
        EaseToNearest(GetScrollView().NormalizedPosition(0), isVertical ? 1 : 0);
}

void SimplePageView::OnStart() {
    isVertical = GetScrollView().vertical;
    posList.clear();
}

} // namespace nox
