#pragma once

#include "engine/canvas/ScrollView.h"

#include <vector>

namespace nox {

/// What the page views share: after a drag, they ease the scroll view on their object to the nearest page.
class PageSnapper : public UiComponent, public InputHandler {
    NOX_CLASS(PageSnapper, UiComponent);

public:
    /// The ease lasts 1 / `smooting` seconds of game time.
    float smooting = 4;
    /// `PageView` projects a drag by this multiple of its length.
    float sensitivity = 0;
    /// `PageView` calls it with the index of the new page.
    Callback<void(int)> OnPageChanged;

    int GetPageCount() const { return static_cast<int>(posList.size()); }

    InputKind HandledKinds() const override { return InputKind::BeginDrag | InputKind::EndDrag; }
    /// Those of the pointer whose drag it is.
    void OnBeginDrag(PointerEvent& event) final;
    void OnEndDrag(PointerEvent& event) final;

protected:
    ScrollView& GetScrollView() const;
    /// Answers whether there is such a page.
    bool JumpTo(int index);
    /// Starts the ease to the page nearest to a normalized position, and answers it. There must be one.
    int EaseToNearest(float position, int axis);
    virtual void BeginPaging() {}
    virtual void EndPaging() {}

    /// The normalized position of each page.
    std::vector<float> posList;
    bool isDrag = false;

private:
    void OnUpdate() override;
    void OnDisable() override;

    DragHold _drag;
    bool stopMove = true;
    float targetValue = 0;
    float tweenTime = 0;
    int _axis = 0;
};

/// Pages a horizontal scroll view: each child of its content is one page, as wide as the view.
class PageView : public PageSnapper {
    NOX_CLASS(PageView, PageSnapper);

public:
    Handle<UiTransform> content;
    /// The parent of one indicator toggle for each page.
    Handle<Transform> toggleList;

    /// Sizes the content and finds the pages. Call it after adding or removing some.
    void InitPosList();
    /// At once. An ease that is under way goes on to its own page.
    void PageTo(int index);
    int GetCurIndex() const { return currentPageIndex; }
    /// Called after `OnPageChanged`.
    void OnPageChange(LuaFunction fn) { fnChange = std::move(fn); }
    /// Turns on that page's indicator.
    void GetIndex(int index);

private:
    void BeginPaging() override;
    void EndPaging() override;
    void OnStart() override { InitPosList(); }

    void ChangePage(int index);

    int currentPageIndex = 0;
    LuaFunction fnChange;
    float startDragHorizontal = 0;
};

/// Snaps on either axis. All its pages lie at 0, and its screens rely on every drag easing back to there.
class SimplePageView : public PageSnapper {
    NOX_CLASS(SimplePageView, PageSnapper);

public:
    /// Taken from the scroll view in the first frame.
    bool isVertical = true;

    /// Adds a page for each child of the content, to those that it has.
    void PreparePage();
    void PageTo(int index) { JumpTo(index); }
    int GetCurIndex() const { return 1; }

private:
    void EndPaging() override;
    void OnStart() override;
};

} // namespace nox
