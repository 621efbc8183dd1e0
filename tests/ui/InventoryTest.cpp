#include "support/Widgets.h"

namespace nox::test {
namespace {

const Vector2 MIDDLE(270, 480);

class InventCarouselTest : public testing::Test {
protected:
    InventCarouselTest() {
        game.Run(R"(loader, view = get('Shelf', 'InventTLoader'), get('Shelf', 'InventCarouselView')
            view.rollEvent:AddListener(function() record(view.SelectedIndex) end)
            function fill(count, more)
                loader.itemData = {}
                for i = 0, count - 1 do
                    loader:AdditemData('{"Url": "a", "TypeFrame": "a", "Description": "x"' .. (more or '') .. '}', 'D' .. i)
                end
                loader:UpdateData()
            end
            function cards()
                local cards = view.sceneObject:GetComponentsInChildren('CellNew')
                table.sort(cards, function(a, b) return a.transform.localPosition.x < b.transform.localPosition.x end)
                return cards
            end
            -- From left to right, with a star on the one that has the frame.
            function row()
                local texts = {}
                for i, card in ipairs(cards()) do
                    texts[i] = card.description.text .. (card.expandFrame.sceneObject.active and '*' or '')
                end
                return table.concat(texts, ' ')
            end)");
    }

    WidgetGame game{WidgetGame::Example("Shelf"), InventoryArt()};
};

TEST_F(InventCarouselTest, ADragSnapsToAnItemOfTheLoopWithoutMakingMoreCells) {
    game.Run("fill(100); loader:UpdateData()");
    EXPECT_EQ(game.Eval("row(), loader:GetSourceIndex()"), "D98 D99 D0* D1 D2 3");
    game.Drag(MIDDLE, {-230, 0});
    game.Step(60);
    game.Release();
    game.Step(20);
    EXPECT_EQ(game.Eval("row(), loader:GetSourceIndex(), view.transform.childCount"), "D0 D1 D2* D3 D4 5 7");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("0", "2"));
}

TEST_F(InventCarouselTest, SelectCellTakesTheShorterWayAndFramesACardThatWasOutOfView) {
    game.Run("fill(100); for _, index in ipairs{-1, 100, 0, 90, 90} do view:SelectCell(index) end");
    game.Step(20);
    EXPECT_GT(game.Number("view.scroller.position"), -10);
    game.Step(2);
    EXPECT_EQ(game.Eval("view.scroller.position, row()"), "-10.0 D88 D89 D90* D91 D92");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("0", "90"));

    game.Run("view.scroller:ScrollTo(0, 0)");
    game.Step();
    for (const int index : {40, 80, 0}) {
        game.Run(fmt::format("view:SelectCell({})", index));
        game.Step(22);
    }
    game.Run("fill(101)");
    EXPECT_EQ(game.Eval("row()"), "D99 D100 D0* D1 D2");
}

// It once scrolled before it told of the selection, so that a listener that scrolled elsewhere won.
TEST_F(InventCarouselTest, SelectCellScrollsAfterTellingOfTheSelection) {
    game.Run(R"(fill(10)
        view.rollEvent:AddListener(function()
            if view.SelectedIndex == 1 then view.scroller:ScrollTo(4, 0) end
        end)
        view:SelectCell(1))");
    game.Step(30);
    EXPECT_EQ(game.Eval("view.scroller.position, view.SelectedIndex"), "1.0 1");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("0", "1"));
}

TEST_F(InventCarouselTest, ASingleCardNeitherMovesNorIsSelected) {
    game.Run("fill(1)");
    game.Drag(MIDDLE, {-200, 0});
    EXPECT_EQ(game.Eval("#cards(), cards()[1].transform.localPosition.x, loader:GetSourceIndex()"),
              "1 0.0 0");
    game.Release();
    game.Step(30);
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
}

TEST_F(InventCarouselTest, ACardShowsItsCountItsStarsAndItsDrawOrder) {
    game.Run(R"(local template, stars = get('Card', 'CellNew'), {}
        for i = 1, 5 do stars[i] = E.SceneObject.Instantiate(find('Star'), template.transform) end
        template.starObjList = stars
        function look(card)
            local text = card.count.text .. ':'
            for _, star in ipairs(card.starObjList) do
                text = text .. (not star.active and 0 or star:FindChild('Icon3').active and 3
                                or star:FindChild('Icon2').active and 2 or 1)
            end
            return text
        end)");
    const std::tuple<int, int, const char*> cases[] = {
        {7, 3, "x3:22111"}, {12, 1, ":33222"}, {3, 2, "x2:11100"}, {0, 0, ":00000"}};
    for (const auto& [quality, count, expected] : cases) {
        game.Run(
            fmt::format(R"(fill(1, ', "Quality": {}, "Count": {}'); card = cards()[1])", quality, count));
        EXPECT_EQ(game.Eval("look(card)"), expected);
    }
    EXPECT_EQ(game.Eval("card.image.overrideSprite ~= nil, card.typeFrame.overrideSprite ~= nil"),
              "true true");
    // A position past an end was once held at the end.
    game.Run("for _, t in ipairs{0.5, 0.45, 0.25, 0, 1.5, -0.5} do card:UpdatePosition(t); "
             "record(card.canvas.sortingOrder) end");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("105", "104", "102", "100", "95", "95"));
}

TEST_F(InventCarouselTest, BadItemsAndUnsetFieldsAreErrorsAndAListenerMayDestroyTheView) {
    for (const std::string json : {"[1]", "{", R"({"Count": []})"})
        EXPECT_THAT(game.ErrorOf("loader:AdditemData('" + json + "', '')"), HasSubstr("inventory item"));
    EXPECT_EQ(game.Eval("#loader.itemData"), "0");
    EXPECT_THAT(game.ErrorOf("template = view.cellTemplate; view.cellTemplate = nil; fill(3)"),
                HasSubstr("cellTemplate is not set"));

    game.Run("view.cellTemplate = template; fill(3)"
             "view.rollEvent:AddListener(function() E.SceneObject.Destroy(find('Shelf')) end)");
    game.Drag(MIDDLE, {-100, 0});
    game.Step(60);
    game.Release();
    game.Step(30);
    EXPECT_EQ(game.Eval("find('Shelf')"), "nil");
}

TEST_F(InventCarouselTest, EveryUnsetReferenceOfACardIsNamed) {
    game.Run(R"(fill(3)
        function strip(name)
            cells, saved = view.sceneObject:GetComponentsInChildren('CellNew', true), {}
            for i, cell in ipairs(cells) do saved[i] = cell[name]; cell[name] = name == 'starObjList' and {} or nil end
        end
        function restore(name) for i, cell in ipairs(cells) do cell[name] = saved[i] end end)");
    for (const std::string name :
         {"image", "typeFrame", "typeName", "descripValue", "getTime", "Owner", "Area", "Location", "square",
          "description", "count", "starObjList", "animator", "canvas", "expandFrame"}) {
        game.Run("strip('" + name + "')");
        EXPECT_THAT(game.ErrorOf("fill(3)"), HasSubstr(name + " is not set"));
        for (const std::string& error : game.TakeErrors())
            EXPECT_THAT(error, HasSubstr(name + " is not set"));
        game.Run("restore('" + name + "')");
    }
    game.Run("fill(3)");
    EXPECT_EQ(game.Eval("row()"), "D1 D2 D0* D1 D2");
}

TEST(InventListTest, TheTopCardLiftsOffThePileAndTheNextIsSelected) {
    WidgetGame game(WidgetGame::Example("Pile"), InventoryArt());
    game.Run(R"(loader = get('Pile', 'InventLoader')
        for i = 0, 2 do loader:AdditemData('T' .. i, 'D', 'a', 'V', i ~= 1) end
        loader:UpdateData()
        -- From the bottom of the pile up: title, tilt, lift, alpha, red and frame.
        function pile()
            for _, card in ipairs(find('Pile'):GetComponentsInChildren('InventListCell')) do
                record(('%s %.0f %.0f %.1f %.0f'):format(card.title.text, card.transform.localEulerAngles.z,
                       card.transform.localPosition.y, card.canvasGroup.alpha, card.image.color.r * 255),
                       card.expandFrame.sceneObject.active)
            end
        end)");
    EXPECT_THAT(game.TakeInfos(), AllOf(Contains("T1 D a False"), Contains("itemData.Unlock False")));
    game.Drag(MIDDLE, {0, 110});
    game.Step(60);
    game.Release();
    game.Step(20);
    game.Run("pile()");
    EXPECT_THAT(game.TakeTrace(),
                ElementsAre("T2 355 0 1.0 255 true", "T1 0 0 1.0 58 false", "T0 25 500 0.0 255 true"));
    EXPECT_THAT(game.TakeInfos(), Contains("OnSelectionChanged1"));

    game.Drag(MIDDLE, {0, 450});
    game.Release();
    game.Step(20);
    EXPECT_EQ(game.Eval("loader.scrollView.scroller.position"), "2.0");
}

TEST(InventListTest, AnUnsetViewIsNamed) {
    WidgetGame game(WidgetGame::Example("Pile"), InventoryArt());
    EXPECT_THAT(
        game.ErrorOf("loader = get('Pile', 'InventLoader'); loader.scrollView = nil; loader:UpdateData()"),
        HasSubstr("scrollView is not set"));
}

} // namespace
} // namespace nox::test
