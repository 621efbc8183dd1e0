#include "engine/base/Text.h"
#include "engine/scene/FrameLoop.h"
#include "support/Widgets.h"

namespace nox::test {
namespace {

const Vector2 MIDDLE(270, 480);

class PageViewTest : public testing::Test {
protected:
    PageViewTest() {
        game.Run(R"(it, view = get('Pages', 'PageView'), get('Pages', 'ScrollView')
            for i = 1, 3 do E.SceneObject('Page', it.content) end
            it:InitPosList(); it:OnPageChange(recorder('second')); it.OnPageChanged = recorder('first'))");
    }
    double Position() { return game.Number("view.horizontalNormalizedPosition"); }

    WidgetGame game{WidgetGame::Example("Pages")};
};

TEST_F(PageViewTest, PageToJumpsReportsAndTurnsOnTheIndicator) {
    game.Run("it:PageTo(-1); it:PageTo(5); it:PageTo(0); it:PageTo(1)");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("first 1", "second 1"));
    EXPECT_EQ(game.Eval("it:GetPageCount(), it:GetCurIndex(), get('Dot1', 'Toggle').isOn"), "5 1 true");
    EXPECT_NEAR(Position(), 0.25, 1e-4);
}

TEST(WiredPageViewTest, DotsThatTurnOneAnotherOnForEverAreAnError) {
    std::string pages = WidgetGame::Example("Pages");
    for (const int dot : {0, 1}) {
        const std::string head = fmt::format(R"("Dot{}", "components": [{{)", dot);
        pages = ReplaceAll(
            pages, head,
            fmt::format(
                R"({}"onValueChanged": [{{"object": "Ui/Pages", "method": "PageTo", "arguments": [{}]}}], )",
                head, dot));
    }
    WidgetGame game(pages);
    EXPECT_THAT(game.ErrorOf("get('Pages', 'PageView'):PageTo(1)"), HasSubstr("without end"));
}

TEST_F(PageViewTest, ADragEasesToThePageNearestToItsProjection) {
    const std::tuple<int, float, int> cases[] = {
        {0, 80, 1}, {4, 80, 2}, {0, 200, 1}, {0, 210, 2}, {50, -80, 0}};
    for (const auto& [sensitivity, distance, page] : cases) {
        game.Run(fmt::format("it:PageTo(1); it.sensitivity = {}", sensitivity));
        game.Drag(MIDDLE, {-distance, 0});
        game.Release();
        game.Step(15);
        EXPECT_EQ(game.Number("it:GetCurIndex()"), page) << distance;
        EXPECT_NEAR(Position(), page * 0.25, 1e-3) << distance;
    }
}

TEST_F(PageViewTest, TheSimpleOneAlwaysEasesBackOnGameTime) {
    game.Run(R"(E.SceneObject.Destroy(it); view.inertia = false; E.Time.timeScale = 0
        it = find('Pages'):AddComponent('SimplePageView'))");
    game.Step();
    game.Run("it:PreparePage(); it:PreparePage()");
    game.Drag(MIDDLE, {-400, 0});
    game.Release();
    game.Step(20);
    EXPECT_EQ(game.Eval("it:GetPageCount(), it:GetCurIndex(), it.isVertical"), "10 1 false");
    EXPECT_NEAR(Position(), 0.25, 1e-4);
    game.Run("E.Time.timeScale = 1");
    game.Step(16);
    EXPECT_NEAR(Position(), 0, 1e-4);

    game.Run("view.onValueChanged:AddListener(function() E.SceneObject.Destroy(view) end)");
    game.Drag(MIDDLE, {-400, 0});
    game.Release();
    game.Step(20);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("a ScrollView on its object is not set")));
}

TEST_F(PageViewTest, APageListenerMayDisableOrDestroyTheViewOrDropTheListeners) {
    // Each drag goes on by one page, where the view then comes to rest.
    const std::pair<const char*, const char*> cases[] = {
        {"it.enabled = false", "first 1 second 1 0.25"},
        {"it.OnPageChanged = nil; it:OnPageChange(nil)", "first 2 0.50"},
        {"E.SceneObject.Destroy(find('Pages'))", "first 3 second 3 gone"},
    };
    for (const auto& [action, expected] : cases) {
        game.Run(fmt::format(
            "it:OnPageChange(recorder('second')); it.OnPageChanged = function(i) record('first', i); {} end",
            action));
        game.Drag(MIDDLE, {-250, 0});
        game.Release();
        game.Step(15);
        game.Run("if find('Pages') then it.enabled = true end");
        game.Step(20);
        game.Run("record(find('Pages') and ('%.2f'):format(view.horizontalNormalizedPosition) or 'gone')");
        EXPECT_EQ(Join(game.TakeTrace(), " "), expected) << action;
    }
}

TEST_F(PageViewTest, AnUnsetContentIsNamed) {
    EXPECT_THAT(game.ErrorOf("it.content = nil; it:InitPosList()"), HasSubstr("content is not set"));
}

/// Gives the scripts `tree`, whose top-level items are taller than the others, `item(id)`, `at(id)` and
/// `grow(records)`.
void PrepareTree(TestGame& game) {
    game.Run(R"(tree = get('Tree', 'TreeViewControl')
        tree.Template = E.SceneObject.Instantiate(find('Row'), tree.transform)
        tree.Template:FindChild('ContentVertical').transform.sizeDelta = E.Vector2(180, 50)
        function item(id) return find('TreeViewItem' .. id) end
        function at(id) local p = item(id).transform.localPosition; return ('%.0f,%.0f'):format(p.x, p.y) end
        function grow(records)
            for _, r in ipairs(records) do tree:AddTreeData(r[1], 'name', 'comment ' .. r[1], r[2]) end
            tree:GenerateTreeView(); tree:RefreshTreeView()
        end)");
}

class TreeViewControlTest : public testing::Test {
protected:
    TreeViewControlTest() { PrepareTree(game); }

    WidgetGame game{WidgetGame::Example("Tree")};
};

TEST_F(TreeViewControlTest, LaysOutBlocksAndAFoldedSubtreeKeepsItsSpace) {
    game.Run("grow{{9, -1}, {2, 9}, {3, 9}, {4, -1}, {5, 4}, {6, 5}}");
    EXPECT_EQ(game.Eval("at(9), at(2), at(3), at(4), at(5), at(6)"),
              "0,0 100,-127 100,-187 0,-850 100,-977 200,-1037");
    EXPECT_EQ(game.Eval("item(9):FindChild('More').transform.localPosition.y, tree.TreeItems.sizeDelta.y"),
              "-750.0 1700.0");
    game.Click("TreeViewItem9/ContextButton");
    EXPECT_EQ(game.Eval("item(2).active, item(3).active, at(4)"), "false false 0,-850");

    game.Run(
        "for _, id in ipairs{5, 4, 4} do item(id):GetComponent('TreeViewItem'):ContextButtonClick() end");
    EXPECT_EQ(game.Eval("item(5).active, item(6).active"), "true false");
}

TEST_F(TreeViewControlTest, GeneratingAgainReusesItemsAndClicksAreReported) {
    game.Run("grow{{1, -1}, {2, 1}, {2, -1}}");
    EXPECT_THAT(game.TakeInfos(), Contains("<color=#FF0000>有重复的消息ID 2</color>"));
    EXPECT_EQ(game.Eval("tree.Data[2].ParentID"), "1");
    game.Run("tree:Reset(); grow{{1, -1}, {3, 1}}; tree:ClickItemEvent('+', function(o) record(o.name) end)");
    EXPECT_EQ(
        game.Eval(
            "tree.TreeItems.childCount, item(2).active, get('TreeViewItem3/ContentVertical', 'Label').text"),
        "3 false comment 3");
    game.Click("TreeViewItem3");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("TreeViewItem3"));
}

TEST_F(TreeViewControlTest, ScriptsChangeTheRecordsInPlaceAndWalkThemInTheOrderAdded) {
    game.Run(R"(grow{{9, -1}, {2, 9}}
        data = tree.Data
        data[8] = Host.TreeViewData(8, 'name', 'comment 8', -1)
        tree.Data[2] = nil
        tree.Data[9].Comment = 'changed'
        for id, r in pairs(tree.Data) do record(id, r.Comment) end
        tree:GenerateTreeView(); tree:RefreshTreeView())");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("9 changed", "8 comment 8"));
    EXPECT_EQ(game.Eval("#data, data[2], at(9), at(8), item(2).active"), "2 nil 0,0 0,-730 false");

    // Removing while walking skips what is gone; a key of the wrong type is an error.
    game.Run("for id in pairs(data) do data[8] = nil; record(id) end");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("9"));
    EXPECT_THAT(game.ErrorOf("data.x = nil"),
                HasSubstr("TreeViewControl.Data: integer expected, got string"));
    EXPECT_THAT(game.ErrorOf("local step = pairs(data); step(5)"), HasSubstr("MapView expected"));
    game.Run("E.SceneObject.Destroy(tree.sceneObject)");
    EXPECT_THAT(game.ErrorOf("return data[9]"), HasSubstr("the TreeViewControl has been destroyed"));
}

TEST_F(TreeViewControlTest, RecordsAssignedWholeKeepTheirOrder) {
    // The child 2 comes after its parent 9, and must stay linked under it.
    game.Run(R"(grow{{9, -1}, {2, 9}}
        other = E.SceneObject('Other'):AddComponent('TreeViewControl')
        other.Data = tree.Data
        tree.Data = tree.Data
        tree:GenerateTreeView(); tree:RefreshTreeView()
        for id in pairs(other.Data) do record(id) end
        -- A table has no order of its own, so its records come by id.
        other.Data = {[7] = Host.TreeViewData(7, 'a', 'b', -1), [3] = Host.TreeViewData(3, 'a', 'b', -1)}
        for id in pairs(other.Data) do record(id) end)");
    EXPECT_EQ(game.Eval("at(9), at(2)"), "0,0 100,-127");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("9", "2", "3", "7"));
}

TEST_F(TreeViewControlTest, AnItemBeforeItsParentStaysOutOfSightWithItsSubtreeAndLoopsAreRefused) {
    game.Run("grow{{2, 1}, {3, 2}, {1, -1}}");
    EXPECT_EQ(game.Eval("at(2), at(3), at(1)"), "0,2000 0,2000 0,0");
    EXPECT_THAT(game.ErrorOf(
                    "item(3):GetComponent('TreeViewItem'):AddChildren(item(2):GetComponent('TreeViewItem'))"),
                HasSubstr("its own descendant"));
}

TEST(TreeViewReferencesTest, AnUnsetOneIsNamed) {
    // Without a click, the error is the script's; with one, the log's.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"tree.TreeItems = nil; grow{{1, -1}}", "", "TreeItems is not set"},
        {"tree.Template = nil; grow{{1, -1}}", "", "Template is not set"},
        {"tree.Template2 = nil; grow{{1, -1}, {2, 1}}", "", "Template2 is not set"},
        {"row.showMoreTextBt = nil; grow{{1, -1}, {2, 1}}", "", "showMoreTextBt is not set"},
        {"row.foldBackTextBt = nil; grow{{1, -1}, {2, 1}}", "", "foldBackTextBt is not set"},
        {"grow{{1, -1}}; item(1):FindChild('ContextButton').name = 'Other'; "
         "item(1):GetComponent('TreeViewItem'):ContextButtonClick()",
         "", "the child ContextButton is not set"},
        {"row.Controler = nil; grow{{1, -1}, {2, 1}}", "TreeViewItem1/ContextButton", "Controler is not set"},
        {"grow{{1, -1}, {2, 1}}; E.SceneObject.Destroy(tree)", "TreeViewItem1/ContextButton",
         "Controler is not set"},
    };
    for (const auto& [setup, clicked, error] : cases) {
        WidgetGame game(WidgetGame::Example("Tree"));
        PrepareTree(game);
        game.Run("row = tree.Template:GetComponent('TreeViewItem')");
        if (*clicked == 0) {
            EXPECT_THAT(game.ErrorOf(setup), HasSubstr(error));
        } else {
            game.Run(setup);
            game.Click(clicked);
            EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(error))) << setup;
        }
    }
}

TEST(TreeViewMidGestureTest, AClickListenerMayUnsubscribeOrDestroyOrRebuild) {
    // After a click on the first item, a click on the second where it is still to be seen.
    const std::pair<const char*, const char*> cases[] = {
        {"tree:ClickItemEvent('-', listener)", "TreeViewItem1 0,-190"},
        {"E.SceneObject.Destroy(o); tree:RefreshTreeView()", "TreeViewItem1 TreeViewItem4 0,0"},
        {"tree:Reset(); grow{{4, -1}}", "TreeViewItem1 TreeViewItem4 0,0"},
        {"E.SceneObject.Destroy(find('Tree'))", "TreeViewItem1 gone"},
    };
    for (const auto& [action, expected] : cases) {
        WidgetGame game(WidgetGame::Example("Tree"));
        PrepareTree(game);
        game.Run(fmt::format(R"(tree.parentVertical = 0; grow{{{{1, -1}}, {{2, 1}}, {{4, -1}}}}
            local once = true
            function listener(o) record(o.name); if once then once = false; {} end end
            tree:ClickItemEvent('+', listener))",
                             action));
        game.Click("TreeViewItem1");
        if (game.Eval("item(4) ~= nil and item(4).activeInScene") == "true")
            game.Click("TreeViewItem4");
        game.Run("record(find('Tree') and at(4) or 'gone')");
        EXPECT_EQ(Join(game.TakeTrace(), " "), expected) << action;
    }
}

class LobbyScrollRectTest : public testing::Test {
protected:
    LobbyScrollRectTest() { game.Run("it = get('Lobby', 'LobbyScrollRect'); it:addDragListener(record)"); }
    double Scrolled(const std::string& axis) { return game.Number("it.content.anchoredPosition." + axis); }

    WidgetGame game{WidgetGame::Example("Lobby")};
};

TEST_F(LobbyScrollRectTest, GivesAtTheTopBarelyAtASideAndNotAtTheBottom) {
    game.Run("it.transform.sizeDelta = E.Vector2(1000, 1000)");
    const std::tuple<Vector2, const char*, double, double> cases[] = {
        {{0, -500}, "y", -47.62, 0}, {{500, 0}, "x", 4.98, 0}, {{0, 700}, "y", 200, 200}};
    for (const auto& [pull, axis, held, rest] : cases) {
        game.Drag(MIDDLE, pull);
        EXPECT_NEAR(Scrolled(axis), held, 0.01);
        game.Release();
        game.Step(120);
        EXPECT_NEAR(Scrolled(axis), rest, 0.1);
        EXPECT_THAT(game.TakeTrace(), ElementsAre("OnBeginDrag", "evt_LobbyDrag", "OnEndDrag"));
    }
    game.Run("it:LerpToLeft()");
    EXPECT_EQ(Scrolled("x"), -400);
}

TEST_F(LobbyScrollRectTest, IgnoresOtherButtonsAndAllButTheEndOfAKickedBackDrag) {
    game.Drag(MIDDLE, {0, 100}, MouseButton::Right);
    game.Release(MouseButton::Right);
    game.Run("it.m_KickBack = true");
    game.Drag(MIDDLE, {0, 100});
    game.Release();
    EXPECT_EQ(Scrolled("y"), 0);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("OnEndDrag"));
}

TEST_F(LobbyScrollRectTest, ItsListenerMayDropItselfOrDisableOrDestroyTheViewMidDrag) {
    game.Run("it.inertia = false");
    const std::pair<const char*, const char*> cases[] = {
        {"it:addDragListener(nil)", "OnBeginDrag evt_LobbyDrag 100"},
        {"it.enabled = false", "OnBeginDrag evt_LobbyDrag 100"},
        {"", "OnBeginDrag evt_LobbyDrag OnEndDrag 200"},
        {"E.SceneObject.Destroy(find('Lobby'))", "OnBeginDrag evt_LobbyDrag gone"},
    };
    for (const auto& [action, expected] : cases) {
        game.Run(fmt::format(
            "it:addDragListener(function(what) record(what); if what == 'OnBeginDrag' then {} end end)",
            action));
        game.Drag(MIDDLE, {0, 100});
        game.Release();
        game.Step(60);
        game.Run("if find('Lobby') then it.enabled = true end");
        game.Run("record(find('Lobby') and ('%.0f'):format(it.content.anchoredPosition.y) or 'gone')");
        EXPECT_EQ(Join(game.TakeTrace(), " "), expected) << action;
    }
}

TEST_F(LobbyScrollRectTest, StaysFiniteInAViewOfNoSizeAndAFrameOfNoTime) {
    game.Run(
        "it.m_Viewport = E.SceneObject('View', it.transform).transform; it.viewport.sizeDelta = E.Vector2()");
    game.Drag(MIDDLE, {300, -300});
    FrameLoop::Instance().Step(0);
    game.Release();
    FrameLoop::Instance().Step(0);
    for (const char* value : {"content.anchoredPosition", "velocity", "normalizedPosition"})
        EXPECT_TRUE(std::isfinite(game.Number(fmt::format("it.{0}.x + it.{0}.y", value)))) << value;
}

TEST_F(LobbyScrollRectTest, OneBarCanMakeTheOtherNecessaryAndAReplacedBarLetsGo) {
    game.Run(R"(function bar() local b = E.SceneObject('Bar', it.transform):AddComponent('Scrollbar')
            b.transform.sizeDelta = E.Vector2(20, 20); return b end
        it.m_Viewport = E.SceneObject('View', it.transform).transform
        it.content:SetParent(it.viewport, false); it.content.sizeDelta = E.Vector2(800, 990)
        it.m_HorizontalScrollbar, it.m_VerticalScrollbar, it.m_VerticalScrollbarSpacing = bar(), bar(), 5
        it.m_HorizontalScrollbarVisibility, it.m_VerticalScrollbarVisibility = 2, 2)");
    game.Step(2);
    EXPECT_EQ(
        game.Eval("it.viewport.sizeDelta.x, it.viewport.sizeDelta.y, "
                  "it.horizontalScrollbar.transform.sizeDelta.x, it.verticalScrollbar.transform.sizeDelta.y"),
        "-25.0 -20.0 -25.0 -20.0");
    game.Run("old = it.horizontalScrollbar; it.horizontalScrollbar = bar(); old.value = 1");
    EXPECT_EQ(Scrolled("x"), 0);
    game.Run("it.horizontalScrollbar.value = 1");
    EXPECT_NEAR(Scrolled("x"), -325, 0.01);

    // A bar set while the view is disabled is listened to at once; one that was set before is not.
    game.Run(R"(it.enabled = false; y = it.content.anchoredPosition.y; it.verticalScrollbar.value = 0.25
        it.horizontalScrollbar = bar(); it.horizontalScrollbar.value = 0.5)");
    EXPECT_NEAR(Scrolled("x"), -162.5, 0.01);
    EXPECT_EQ(game.Eval("it.content.anchoredPosition.y == y"), "true");
    game.Run("it.enabled = true; it.horizontalScrollbar.value = 1");
    EXPECT_NEAR(Scrolled("x"), -325, 0.01);
}

} // namespace
} // namespace nox::test
