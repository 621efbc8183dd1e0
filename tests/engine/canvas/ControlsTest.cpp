/*
 * Plays a user on toggles, sliders, scroll views and dropdowns, and checks both their state and
 * the changes they report. Each test builds a scene from JSON around one object "It", sends it
 * clicks, drags, keys or wheel turns, and reads the result through scripts. Changes collect in a
 * trace until it is taken, so its order and its gaps are part of what is checked.
 */
#include "support/Gestures.h"

namespace nox::test {
namespace {

// The centre of a screen of 540 by 960, where an object lies that is given no position.
const Vector2 MIDDLE(270, 480);

class ControlsTest : public testing::Test {
protected:
    /// The control of the object "It" becomes the global `it`, and its changes are recorded.
    void Start(const std::string& type, const std::string& children) {
        game.emplace(Files{{"scenes/Boot.scene", UiSceneWith(children)}});
        user.emplace(*game);
        game->Run("find = E.SceneObject.Find; it = find('It'):GetComponent('" + type +
                  "'); it.onValueChanged:AddListener(record)");
        game->Step();
    }

    void StartScrollView() {
        Start("ScrollView", R"({"name": "It", "transform": {"sizeDelta": [200, 500]},
            "components": [{"type": "Image"}, {"type": "ScrollView", "horizontal": false, "scrollSensitivity": 30,
                "content": {"object": "Ui/It/View/Content"}, "viewport": {"object": "Ui/It/View"},
                "verticalScrollbar": {"object": "Ui/It/Bar"}, "verticalScrollbarSpacing": 5,
                "verticalScrollbarVisibility": "AutoHideAndExpandViewport"}],
            "children": [
                {"name": "View", "children": [{"name": "Content",
                    "transform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 2000]}}]},
                {"name": "Bar", "transform": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0], "sizeDelta": [20, 0]},
                 "components": [{"type": "Scrollbar", "direction": "BottomToTop", "handle": {"object": "Ui/It/Bar/Handle"}}],
                 "children": [{"name": "Handle", "transform": {"sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]}]})");
    }
    // The content hangs from the top of its view, so this is 0 at the top, 1500 at the bottom
    // (2000 less the view's 500), and negative when pulled down past the top.
    double Scrolled() { return game->Number("it.content.anchoredPosition.y"); }

    std::optional<TestGame> game;
    std::optional<Gestures> user;
};

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    Start("Toggle", R"({"name": "Group", "components": [{"type": "ToggleGroup"}]},
        {"name": "It", "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": {"object": "Ui/Group"}}]},
        {"name": "Other", "transform": {"anchoredPosition": [0, 200]},
         "components": [{"type": "Image"}, {"type": "Toggle", "group": {"object": "Ui/Group"}}]})");
    // Clicking the toggle that is on leaves it on and reports nothing. So of the four clicks only
    // the second, which turns "It" off, and the last, which turns it on again, leave a trace.
    for (const char* name : {"It", "Other", "Other", "It"})
        user->Click(name);
    EXPECT_THAT(game->TakeTrace(), ElementsAre("false", "true"));
    EXPECT_EQ(game->Eval("find('Other'):GetComponent('Toggle').isOn"), "false");
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndTheKeys) {
    Start("Slider", R"({"name": "It", "components": [{"type": "Image"},
            {"type": "Slider", "value": 7, "max": 10, "isWhole": true, "fill": {"object": "Ui/It/Fill"}}],
        "children": [{"name": "Fill", "transform": {"sizeDelta": [0, 0]}}]})");
    EXPECT_EQ(game->Eval("find('Fill').transform.rect.width"), "70.0");
    user->Drag(MIDDLE, {500, 0});
    user->Release();
    user->Type(Key::Left);
    // The press in the middle gives 5, and the drag passes 6 and stops at the maximum of 10. The
    // key steps down to 9. Then 9.2 rounds to the 9 already there and reports nothing, and a value
    // that is no number becomes 0.
    game->Run("it.value = 9.2; it.value = 0/0");
    EXPECT_THAT(game->TakeTrace(), ElementsAre("5.0", "6.0", "10.0", "9.0", "0.0"));
}

TEST_F(ControlsTest, ScrolledContentCoastsAndSpringsBack) {
    StartScrollView();
    user->Drag(MIDDLE, {0, -400});
    // Past its end the content lags behind the pointer: 500 * (1 - 1 / (1 + 0.55 * 400 / 500)) is
    // 152.8, not 400.
    EXPECT_NEAR(Scrolled(), -152.8, 0.1);
    user->Release();
    game->Step(120);
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    // 0.8 counts from the bottom, so the content lies at 0.2 * 1500 = 300. Coasting from there
    // stays short of the end, and no spring disturbs the speed, which falls to 0.135 of itself in
    // 60 steps.
    game->Run("it.verticalNormalizedPosition = 0.8; it.velocity = E.Vector2(0, 1000)");
    EXPECT_NEAR(Scrolled(), 300, 0.1);
    game->Step(60);
    EXPECT_NEAR(game->Number("it.velocity.y"), 135, 0.1);

    game->Run("it:StopMovement(); it.movementType = E.MovementType.Clamped");
    // 100 at a sensitivity of 30 asks for 3000, more than there is, so the content stops at 1500.
    user->Wheel(MIDDLE, {0, -100});
    EXPECT_NEAR(Scrolled(), 1500, 0.1);
    game->TakeTrace();
    game->Step(5);
    EXPECT_THAT(game->TakeTrace(), IsEmpty());
}

TEST_F(ControlsTest, AScrollbarMovesTheContentAndGivesUpItsRoomWhenNotNeeded) {
    StartScrollView();
    // The view shows 500 of 2000, hence a size of 0.25; the bar's 20 and the spacing of 5 leave
    // 175 of the width.
    EXPECT_EQ(game->Eval("it.verticalScrollbar.size, it.verticalScrollbar.value, it.viewport.rect.width"),
              "0.25 1.0 175.0");
    // The handle is taken 30 above its centre and must keep that distance to the pointer instead
    // of jumping to it.
    user->Drag(CenterOf("Handle") + Vector2(0, 30), {0, -64});
    user->Release();
    EXPECT_NEAR(Scrolled(), 300, 0.1);

    game->Run("it.content.sizeDelta = E.Vector2(0, 400)");
    game->Step(2);
    EXPECT_EQ(game->Eval("find('Bar').active, it.viewport.rect.width"), "false 200.0");
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAndClosesAtAChoiceOrATapOutside) {
    Start("Dropdown", R"({"name": "It", "components": [{"type": "Image"}, {"type": "Label"},
            {"type": "Dropdown", "value": 2, "options": ["a", "b", "c"], "caption": {"object": "Ui/It"},
             "listTemplate": {"object": "Ui/It/Template"}}],
        "children": [{"name": "Template", "active": false,
            "transform": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1], "sizeDelta": [100, 200]},
            "children": [{"name": "Content", "transform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [100, 30]},
                "children": [{"name": "Item", "transform": {"sizeDelta": [100, 30]}, "components": [{"type": "Label"}, {"type": "Toggle"}]}]}]}]})");
    // Three options of 30 make the list 90 high, though its template has 200. Items are numbered
    // from 0, so "Item 1" is "b".
    user->Click("It");
    EXPECT_EQ(game->Eval("it:GetComponent('Label').text, find('Dropdown List').transform.rect.height, "
                         "find('Item 1'):GetComponent('Label').text"),
              "c 90.0 b");
    user->Click("Item 1");
    user->Click("It");
    user->Click(Vector2(5, 5));
    EXPECT_EQ(game->Eval("it:GetComponent('Label').text, find('Dropdown List'), find('Blocker')"),
              "b nil nil");
    // The keys open the list, go up from "b" to "a" and choose it. The tap outside before that has
    // changed nothing, so the trace holds just the two choices.
    for (const Key key : {Key::Submit, Key::Up, Key::Submit})
        user->Type(key);
    EXPECT_THAT(game->TakeTrace(), ElementsAre("1", "0"));

    game->Run("it:Show(); E.SceneObject.Destroy(find('It'))");
    EXPECT_EQ(game->Eval("find('Blocker')"), "nil");
}

} // namespace
} // namespace nox::test
