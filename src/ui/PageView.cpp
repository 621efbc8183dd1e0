/*
 * Eases a scroll view to one of a list of normalized positions when a drag on it ends. PageSnapper
 * lets drag events through its pointer hold to the hooks BeginPaging and EndPaging, which the page
 * views fill. Their EndPaging calls EaseToNearest, which sets the target, and OnUpdate then moves
 * the view a step each frame until the ease is over. posList has to be filled first: PageView
 * works it out from widths, while SimplePageView only counts pages.
 */
#include "ui/PageView.h"

#include "engine/base/Time.h"
#include "engine/canvas/Toggle.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(PageSnapper, "PageSnapper") {
    c.About("What the page views share: after a drag, they ease the scroll view on their object to the "
            "nearest page.");
    c.Field("smooting", &PageSnapper::smooting).About("The ease lasts 1 / smooting seconds of game time.");
    c.Field("sensitivity", &PageSnapper::sensitivity)
        .About("A PageView projects a drag by this multiple of its length.");
    c.Property("OnPageChanged", &PageSnapper::OnPageChanged)
        .About("The function that a PageView calls with the index of the new page, from 0; nil for none.");
    c.Method("GetPageCount()", &PageSnapper::GetPageCount).About("How many pages there are.");
    c.Method("OnBeginDrag(eventData)", [](PageSnapper& self, PointerEvent& event) {
         self.OnBeginDrag(event);
     }).About("What the start of a drag does, with its PointerEvent.");
    c.Method("OnEndDrag(eventData)", [](PageSnapper& self, PointerEvent& event) {
         self.OnEndDrag(event);
     }).About("What the end of a drag does, with its PointerEvent: the ease to the nearest page.");
}

NOX_DESCRIBE(PageView, "PageView") {
    c.About("Pages a horizontal scroll view: each child of its content is one page, as wide as the view.");
    c.Field("content", &PageView::content).About("The rectangle whose children are the pages.");
    c.Field("toggleList", &PageView::toggleList).About("The parent of one indicator toggle for each page.");
    c.Method("InitPosList()", &PageView::InitPosList)
        .About("Sizes the content and finds the pages; call it after adding or removing some.");
    c.Method("PageTo(index)", &PageView::PageTo)
        .About("Goes to the page at index, from 0, at once; an ease under way goes on to its own page.");
    c.Method("GetCurIndex()", &PageView::GetCurIndex).About("The index of the page, from 0.");
    c.Method("OnPageChange(fn)", &PageView::OnPageChange)
        .About(
            "Sets the function called with the index of the new page, from 0, after OnPageChanged, in place "
            "of the one before; nil for none.");
    c.Method("GetIndex(index)", &PageView::GetIndex)
        .About("Turns on the indicator of the page at index, from 0; an index without one does nothing.");
}

NOX_DESCRIBE(SimplePageView, "SimplePageView") {
    c.About("Snaps on either axis; all its pages lie at 0, and every drag eases back there.");
    c.Field("isVertical", &SimplePageView::isVertical)
        .About("Whether it pages up and down; taken from the scroll view in the first frame.");
    c.Method("PreparePage()", &SimplePageView::PreparePage)
        .About("Adds a page for each child of the content, to those that it has.");
    c.Method("PageTo(index)", &SimplePageView::PageTo).About("Goes to the page at index, from 0, at once.");
    c.Method("GetCurIndex()", &SimplePageView::GetCurIndex).About("Always 1.");
}

ScrollView& PageSnapper::GetScrollView() const {
    return Required(GetSceneObject().GetComponent<ScrollView>(), "a ScrollView on its object");
}

// Leaves targetValue and the ease's clock alone, so the next OnUpdate of an ease under way pulls
// the view on from the place jumped to.
bool PageSnapper::JumpTo(int index) {
    if (index < 0 || index >= GetPageCount())
        return false;
    GetScrollView().SetNormalizedPosition(posList[static_cast<size_t>(index)], 0);
    return true;
}

// Both callers check that posList is not empty, since the result of the search is dereferenced.
// With pages at 0, 0.5 and 1, a position of 0.8 gives index 2; 0.25 is as near to 0 as to 0.5, and
// the first wins. A position past either end counts as that end.
int PageSnapper::EaseToNearest(float position, int axis) {
    const auto nearest =
        std::ranges::min_element(posList, {}, [&](float page) { return std::abs(page - Clamp01(position)); });
    targetValue = *nearest;
    tweenTime = 0;
    _axis = axis;
    // OnUpdate stands still while either flag is set, so both are cleared to start the ease.
    isDrag = stopMove = false;
    return static_cast<int>(nearest - posList.begin());
}

void PageSnapper::OnBeginDrag(PointerEvent& event) {
    if (_drag.Take(event))
        BeginPaging();
}

void PageSnapper::OnEndDrag(PointerEvent& event) {
    if (_drag.End(event))
        EndPaging();
}

void PageSnapper::OnDisable() {
    UiComponent::OnDisable();
    _drag.Drop();
}

void PageSnapper::OnUpdate() {
    if (isDrag || stopMove)
        return;
    tweenTime += Time::Delta();
    // t counts from the start of the ease, but each step starts from where the view is now, so it
    // covers a growing share of what is left. At a smooting of 4 and frames of 0.05 s, t runs 0.2,
    // 0.4, 0.6, and a view going from 0 to 1 stands at 0.2, 0.52, 0.808. smooting must be above 0
    // for the ease to end.
    const float t = tweenTime * smooting;
    // Set before the move, so the frame in which t reaches 1 still takes its last step.
    stopMove = t >= 1;
    ScrollView& view = GetScrollView();
    view.SetNormalizedPosition(Lerp(view.NormalizedPosition(_axis), targetValue, t), _axis);
}

// A view 300 wide with 4 pages gets a content 1200 wide, of which 900 is hidden, so the pages lie
// at 0, 1/3, 2/3 and 1. A single page hides nothing, and the test for 0 avoids dividing by it.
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

// The view moves before the listeners are called. An index out of range moves nothing and calls
// nobody.
void PageView::PageTo(int index) {
    if (JumpTo(index))
        ChangePage(index);
}

void PageView::GetIndex(int index) {
    // A negative index turns into a huge one here, so the one comparison below rejects both ends.
    const auto place = static_cast<size_t>(index);
    if (!toggleList || place >= toggleList->GetSceneObject().ChildCount())
        return;
    if (Toggle* toggle = toggleList->GetSceneObject().Child(place).GetComponent<Toggle>())
        toggle->SetOn(true);
}

// isDrag holds OnUpdate back, so that an ease does not pull against the pointer.
void PageView::BeginPaging() {
    isDrag = true;
    startDragHorizontal = GetScrollView().NormalizedPosition(0);
}

void PageView::EndPaging() {
    if (posList.empty())
        return;
    const float position = GetScrollView().NormalizedPosition(0);
    // With a sensitivity of 0.5, a drag from 0.2 to 0.4 is taken as ending at 0.4 + 0.2 * 0.5 =
    // 0.5.
    ChangePage(EaseToNearest(position + (position - startDragHorizontal) * sensitivity, 0));
}

void PageView::ChangePage(int index) {
    // The new index is stored before the calls, so a listener that asks GetCurIndex gets the new
    // page. The indicator is turned on even when the page stays the same.
    if (std::exchange(currentPageIndex, index) != index) {
        OnPageChanged(index);
        LuaFunction(fnChange).Call(index);
    }
    GetIndex(index);
}

void SimplePageView::PreparePage() {
    const UiTransform& content = Required(GetScrollView().content, "the scroll view's content");
    // The new entries are 0. Calling this twice with 3 children gives 6 pages, and OnStart empties
    // the list, so pages added before it has run are lost.
    posList.resize(posList.size() + content.GetSceneObject().ChildCount());
}

void SimplePageView::EndPaging() {
    // Since all pages lie at 0, the target is 0 whatever position is read here; isVertical only
    // picks the axis that moves.
    if (!posList.empty())
        EaseToNearest(GetScrollView().NormalizedPosition(0), isVertical ? 1 : 0);
}

void SimplePageView::OnStart() {
    isVertical = GetScrollView().vertical;
    posList.clear();
}

} // namespace nox
