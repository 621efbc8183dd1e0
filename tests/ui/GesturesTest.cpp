/*
 * Plays taps, holds, drags and touches on canvas widgets and compares the events that their Lua
 * listeners record with the exact expected order. A test builds a `WidgetGame` from a few JSON
 * objects, keeps the component under test in the Lua global `it`, hooks recorders onto it with
 * `Watch`, and then reads the trace. Taking the trace also empties it, so each check sees just
 * what came since the one before. Frames matter as much as input here: many events come from a
 * time window running out, which is why steps follow a release. Several tests change, disable or
 * destroy an object from inside its own listener, to pin what a gesture in progress does then.
 */
#include "engine/base/Text.h"
#include "engine/canvas/UiEvents.h"
#include "support/Widgets.h"

namespace nox::test {
namespace {

// Where a `Plate` lies unless a test moves it, so plates of one scene stack here, and a later
// sibling lies over an earlier one.
const Vector2 MIDDLE(270, 480);

/// An image in the middle of the screen, with more components.
std::string Plate(const std::string& name, const std::string& components = "") {
    // Doubled braces are literal ones to `fmt::format`. The comma is added just when there are
    // more components, as JSON allows none at the end of a list.
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "Image"}}{}{}]}})", name,
                       components.empty() ? "" : ",", components);
}

/// Records the names of those events of the global `it`.
void Watch(TestGame& game, const std::string& names) {
    // `it` must be set before this runs. Lua gives each round of the loop its own `name`, so each
    // listener records its own event, and the event's arguments are dropped. A listener that a
    // test adds afterwards runs after the recorder, so the event shows in the trace even if that
    // listener destroys the object.
    game.Run("for name in ('" + names +
             "'):gmatch('%S+') do it[name]:AddListener(function() record(name) end) end");
}

class EventTriggerListenerTest : public testing::Test {
protected:
    EventTriggerListenerTest() {
        // With game time stopped, the waits for a second tap and for a long press that these tests
        // cover must run on unscaled time.
        game.Run("it = Host.EventTriggerListener.Get(find('It')); E.Time.timeScale = 0");
        Watch(game, "onDown onUp onClick onDoubleClick onBeginDrag onEndDrag");
    }

    WidgetGame game{Plate("It")};
};

// A tap tells `onDown` at once but holds back `onUp` and `onClick` until no second tap can follow.
// The pointer moves to x = 5 in the meantime, yet the click still reports the release's 270. Nine
// steps are one too few for the window to end, and the tenth brings both events.
TEST_F(EventTriggerListenerTest, AClickWaitsForASecondTapAndKeepsItsReleasesData) {
    EXPECT_EQ(
        game.Eval("Host.EventTriggerListener.Get(find('It')) == it, Host.EventTriggerListener.Get(nil)"),
        "true nil");
    game.Run("it.onClick:AddListener(function(go, event) record(go.name, event.position.x) end)");
    game.Click(MIDDLE);
    game.MoveTo({5, 5});
    game.Step(9);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onDown"));
    game.Step();
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onUp", "onClick", "It 270.0"));
}

// The second tap completes a double click, which takes the place of `onUp` and `onClick` for both
// taps. It also ends the count, so the third tap is a first one again and gets its own release and
// click once the window runs out.
TEST_F(EventTriggerListenerTest, ThreeQuickTapsAreADoubleClickAndAClick) {
    for (int tap = 0; tap < 3; ++tap)
        game.Click(MIDDLE);
    game.Step(20);
    EXPECT_THAT(game.TakeTrace(),
                ElementsAre("onDown", "onDown", "onDoubleClick", "onDown", "onUp", "onClick"));
}

// The press passes its limit within the 122 frames with three of them left to tell it, so
// `onPress` comes three times, each with nil as its event. The release after it brings neither
// `onUp` nor `onClick`, even after 20 more frames.
TEST_F(EventTriggerListenerTest, ALongPressRepeatsInEveryFrameAndIsNoClick) {
    game.Run("it.pressTime = 2; it.onPress:AddListener(function(_, event) record(event) end)");
    game.Press(MIDDLE);
    game.Step(122);
    game.Release();
    game.Step(20);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onDown", "nil", "nil", "nil"));
}

// Released at once, the drag still ends in `onUp` and `onClick`, as a tap would. Held for 15
// frames first, it tells nothing after `onEndDrag`. The two halves of the expected trace are these
// two passes in order.
TEST_F(EventTriggerListenerTest, OnlyADragThatOutlastsTheWindowSuppressesTheClick) {
    for (const int held : {0, 15}) {
        game.Drag(MIDDLE, {20, 0});
        game.Step(held);
        game.Release();
        game.Step(20);
    }
    EXPECT_EQ(Join(game.TakeTrace(), " "),
              "onDown onBeginDrag onEndDrag onUp onClick onDown onBeginDrag onEndDrag");
}

TEST_F(EventTriggerListenerTest, AListenerMayFailOrDestroyTheObject) {
    // Clears the fixture's recorders as well, so the trace below can hold nothing but "gone".
    game.Run("it:RemoveAllListeners(); it.onClick:AddListener(function() error('once') end)");
    game.Click(MIDDLE);
    game.Step(30);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("once")));

    // `onUp` comes before `onClick`, so the object is already gone when the click would be told.
    game.Run("it.onUp:AddListener(function(go) record('gone'); E.SceneObject.Destroy(go) end)");
    game.Click(MIDDLE);
    game.Step(30);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("gone"));
}

// Each row acts once, from within one event of the drag, and the click after it shows that nothing
// of the broken gesture stays behind. Disabling the hub at `onBeginDrag`, for example, loses that
// drag's `onEndDrag`, while the next click is told in full. In the last row the recorders go too,
// so the trace stops at `onDown` and the bar.
TEST(EventTriggerListenerMidGestureTest, AListenerMayDisableTheHubOrTakeListenersAway) {
    // A drag that outlasts the window, then a click; "|" lies between the two.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"onDown", "it.enabled = false", "onDown | onDown onUp onClick"},
        {"onBeginDrag", "it.enabled = false", "onDown onBeginDrag | onDown onUp onClick"},
        {"onEndDrag", "error('once')", "onDown onBeginDrag onEndDrag | onDown onUp onClick"},
        {"onBeginDrag", "it.onEndDrag:RemoveAllListeners()", "onDown onBeginDrag | onDown onUp onClick"},
        {"onUp", "it.onClick:RemoveAllListeners()", "onDown onBeginDrag onEndDrag | onDown onUp"},
        {"onDown", "it:RemoveAllListeners()", "onDown |"},
    };
    for (const auto& [event, action, expected] : cases) {
        WidgetGame game(Plate("It"));
        game.Run("it = Host.EventTriggerListener.Get(find('It'))");
        Watch(game, "onDown onUp onClick onPress onBeginDrag onEndDrag");
        // `once` is shared by the chunk and its closure, so the action runs in the first gesture
        // and leaves the click after it alone.
        game.Run(fmt::format(
            "local once = true; it.{}:AddListener(function() if once then once = false; {} end end)", event,
            action));
        game.Drag(MIDDLE, {20, 0});
        game.Step(15);
        game.Release();
        // Enabled again only after the release, so the rest of the drag passes while the hub is
        // off. The 40 steps then let any late event of the drag show up behind the bar.
        game.Run("it.enabled = true; record('|')");
        game.Step(40);
        game.Click(MIDDLE);
        game.Step(20);
        EXPECT_EQ(Join(game.TakeTrace(), " "), expected) << action;
        // A failing listener is reported once and doesn't stop the events that follow it.
        EXPECT_EQ(game.TakeErrors().size(), std::string_view(action).starts_with("error") ? 1u : 0u);
    }
}

// The overlay hands a tap to the object directly beneath it and looks no further. A plain image in
// between therefore ends it, and so does a second overlay, which doesn't hand the tap on. In the
// open case the button's press and release come before the overlay's own click, and the button's
// click comes last.
TEST(UIPassEventTest, ATapReachesTheButtonBeneathUnlessSomethingLiesBetween) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "onDown onUp overlay onClick"},
        {Plate("Plain") + ',', "overlay"},
        {Plate("Other", R"({"type": "UIPassEvent"})") + ',', "overlay"},
    };
    for (const auto& [between, expected] : cases) {
        WidgetGame game(Plate("It", R"({"type": "ButtonEx"})") + ',' + between + Plate("Overlay"));
        // The two literals join without a space, and Lua still reads two statements, since a name
        // can't continue a call.
        game.Run(
            "it = get('It', 'ButtonEx')"
            "Host.UIPassEvent.Get(find('Overlay')).onClick:AddListener(function() record('overlay') end)");
        Watch(game, "onDown onUp onClick");
        game.Click(MIDDLE);
        EXPECT_EQ(Join(game.TakeTrace(), " "), expected) << between;
    }
}

// Its press beneath was once released at once, and then the real release found nothing to end.
TEST(UIPassEventTest, AnOverlayThatGoesInMidPressLeavesThePressBeneathToTheRelease) {
    // Hidden in mid-press, the overlay must neither release the button at once nor lose the real
    // release. Three idle frames with nothing but `onDown` prove the first, and the `onUp` and
    // `onClick` that follow prove the second.
    WidgetGame game(Plate("It", R"({"type": "ButtonEx"})") + ',' +
                    Plate("Overlay", R"({"type": "UIPassEvent"})"));
    game.Run("it, overlay = get('It', 'ButtonEx'), find('Overlay')");
    Watch(game, "onDown onUp onClick");
    game.Press(MIDDLE);
    game.Run("overlay:SetActive(false)");
    game.Step(3);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onDown"));
    game.Release();
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onUp", "onClick"));

    // The harder case: the overlay is destroyed while it is still passing the press on, from the
    // listener of the button that receives it.
    game.Run("overlay:SetActive(true); it.onDown:AddListener(function() E.SceneObject.Destroy(overlay) end)");
    game.Press(MIDDLE);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onDown"));
    game.Release();
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onUp", "onClick"));
}

TEST(UIPassEventTest, AnOverlayThatGoesOnceThePointerHasLeftItChangesNothingElsewhere) {
    WidgetGame game(Plate("Under") + ',' + Plate("It", R"({"type": "ButtonEx"})") + ',' +
                    Plate("Overlay", R"({"type": "UIPassEvent"})"));
    // Moves the button out from under the overlay, so that the pointer enters it directly and not
    // through the overlay.
    game.Run("it = get('It', 'ButtonEx'); it.transform.anchoredPosition = E.Vector2(0, 300)");
    Watch(game, "onEnter onExit");
    game.MoveTo(MIDDLE);
    game.MoveTo(CenterOf("It"));
    game.Run("E.SceneObject.Destroy(find('Overlay'))");
    // A small move makes the pointer's target be worked out anew. An `onExit` or a second
    // `onEnter` here would mean that the destroyed overlay had ended a hover it no longer had a
    // part in.
    game.MoveTo(CenterOf("It") + 1.0f);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onEnter"));
}

TEST(UIPassEventTest, ADragScrollsTheViewBeneathAndGoesOnThereWhenTheOverlayGoes) {
    // Without inertia the view stops where the finger leaves it, so its offset is exactly the
    // length of the drags: 30 after the first and 60 after the second.
    WidgetGame game(ReplaceAll(WidgetGame::Example("Lobby"), R"("LobbyScrollRect", "m_Content")",
                               R"("LobbyScrollRect", "m_Inertia": false, "m_Content")") +
                    ',' + Plate("It", R"({"type": "UIPassEvent"})"));
    game.Run("it = get('It', 'UIPassEvent'); get('Lobby', 'LobbyScrollRect'):addDragListener(record)");
    Watch(game, "onBeginDrag onEndDrag onClick");
    game.Drag(MIDDLE, {0, 30});
    game.Release();
    // Names with a small first letter come from the overlay, `OnBeginDrag`, `evt_LobbyDrag` and
    // `OnEndDrag` from the view. The overlay hears of each end of the drag first.
    EXPECT_EQ(Join(game.TakeTrace(), " "), "onBeginDrag OnBeginDrag evt_LobbyDrag onEndDrag OnEndDrag");
    EXPECT_NEAR(game.Number("find('Hall').transform.anchoredPosition.y"), 30, 0.01);

    // The overlay turns itself off in the very event that starts the drag. The view must still
    // follow the pointer and be told of the end.
    game.Run(
        "it.onBeginDrag:AddListener(function() it.enabled = false; it.onEndDrag:RemoveAllListeners() end)");
    game.Drag(MIDDLE, {0, 30});
    game.Release();
    game.Run("it.enabled = true; it.onBeginDrag:RemoveAllListeners()");
    game.Click(MIDDLE);
    EXPECT_EQ(Join(game.TakeTrace(), " "), "onBeginDrag OnBeginDrag evt_LobbyDrag OnEndDrag onClick");
    EXPECT_NEAR(game.Number("find('Hall').transform.anchoredPosition.y"), 60, 0.01);

    game.Drag(MIDDLE, {0, 30});
    // Destroyed in mid-drag, the overlay can pass nothing on any more, yet the view's drag has to
    // end. Otherwise the view would stay in a drag that no release could finish.
    game.Run("E.SceneObject.Destroy(find('It'))");
    game.Release();
    EXPECT_EQ(game.TakeTrace().back(), "OnEndDrag");
}

// A hub beneath once had its drag ended nowhere, and then dropped every later click, and it took a quick
// swipe for two releases.
TEST(UIPassEventTest, AHubBeneathSeesTapsAndSwipesAsItDoesWithoutTheOverlay) {
    // Both passes share one expected trace, so the bare hub sets the standard for the covered one.
    for (const std::string& overlay : {std::string(), "," + Plate("Overlay", R"({"type": "UIPassEvent"})")}) {
        WidgetGame game(Plate("It") + overlay);
        game.Run("it = Host.EventTriggerListener.Get(find('It'))");
        Watch(game, "onDown onUp onClick onDoubleClick onBeginDrag onEndDrag");
        // Ends with 20 steps so that a click still waiting for a second tap comes before the bar
        // and two swipes can't join into a double click.
        const auto swipe = [&](int moves) {
            Vector2 position = MIDDLE;
            game.Finger(0, TouchPhase::Began, position);
            for (int move = 0; move < moves; ++move)
                game.Finger(0, TouchPhase::Moved, position += Vector2(UiEvents::DRAG_THRESHOLD, 0));
            game.Finger(0, TouchPhase::Ended, position);
            game.Step(20);
            game.Run("record('|')");
        };
        // Two moves are over within the window, so this drag still ends in a click. Twenty moves
        // outlast it, and no click follows. The two taps after them show that the hub still hears
        // clicks.
        swipe(2);
        swipe(20);
        swipe(0);
        swipe(0);
        // With the phase in the outer loop, both fingers are down before either is lifted. The hub
        // takes the pair for a double click.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            for (const int finger : {0, 1})
                game.Finger(finger, phase, MIDDLE);
        }
        game.Step(20);
        EXPECT_EQ(Join(game.TakeTrace(), " "),
                  "onDown onBeginDrag onEndDrag onUp onClick | onDown onBeginDrag onEndDrag | "
                  "onDown onUp onClick | onDown onUp onClick | onDown onDown onDoubleClick")
            << overlay;
    }
}

// A swipe that began on an overlay clicked the button beneath it, where a tutorial that watches swipes on the
// overlay relies on the button being released at the start of the drag.
TEST(UIPassEventTest, ADragReleasesWhatIsBeneathAtItsStartAndClicksNothing) {
    // The button is pressed through the overlay and let go as soon as the drag begins, after the
    // overlay's `onBeginDrag`, so the later release has nothing left to click. A plain tap at the
    // end shows that the button isn't stuck and that the overlay's click precedes the button's.
    WidgetGame game(Plate("Btn", R"({"type": "ButtonEx"})") + ',' +
                    Plate("Ov", R"({"type": "UIPassEvent"})"));
    game.Run(R"(for name in ('onDown onUp onClick'):gmatch('%S+') do
            get('Btn', 'ButtonEx')[name]:AddListener(function() record('Btn.' .. name) end)
        end
        for name in ('onBeginDrag onEndDrag onClick'):gmatch('%S+') do
            get('Ov', 'UIPassEvent')[name]:AddListener(function() record('Ov.' .. name) end)
        end)");
    game.Drag(MIDDLE, {40, 0});
    EXPECT_EQ(Join(game.TakeTrace(), " "), "Btn.onDown Ov.onBeginDrag Btn.onUp");
    game.Release();
    game.Step(40);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("Ov.onEndDrag"));
    game.Click(MIDDLE);
    EXPECT_EQ(Join(game.TakeTrace(), " "), "Btn.onDown Btn.onUp Ov.onClick Btn.onClick");
}

// An overlay beneath another once had the tap passed to a button on its own object.
TEST(UIPassEventTest, ALowerOverlayTakesWhatIsPassedWholeEvenWithAButton) {
    const std::string button = R"({"type": "Button"})";
    const std::string pass = R"({"type": "UIPassEvent"})";
    // From the top down the order is Up2, Low2, Under. Up2 passes the tap to Low2, whose overlay
    // component takes it without an event of its own, so neither the button beside it nor the one
    // beneath is clicked.
    WidgetGame game(Plate("Under", button) + ',' + Plate("Low2", button + ',' + pass) + ',' +
                    Plate("Up2", pass));
    game.Run(R"(for _, name in ipairs({'Under', 'Low2'}) do
            get(name, 'Button').onClick:AddListener(function() record(name .. '.onClick') end)
        end
        for _, name in ipairs({'Low2', 'Up2'}) do
            get(name, 'UIPassEvent').onClick:AddListener(function() record(name .. '.onClick') end)
        end)");
    game.Click(MIDDLE);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("Up2.onClick"));
}

// A click that reached another PassClick once went round between the two without end.
TEST(PassClickTest, ReachesWhatIsBeneathAndTurnsOnTheToggleAboveWithoutLoopingThroughAnother) {
    const std::string button = R"({"type": "Button"})";
    const std::string pass = R"({"type": "PassClick"})";
    // From the top down: First, Second, Third, Fourth. First tells Second, which doesn't answer
    // the passed click with a pass of its own, then goes on to Third and stops there, so Fourth
    // hears nothing. The toggle is on First's parent and not beneath it.
    WidgetGame game(Plate("Fourth", button) + ',' + Plate("Third", button) + ',' + Plate("Second", pass) +
                    R"(, {"name": "Owner", "components": [{"type": "Toggle"}], "children": [)" +
                    Plate("First", pass) + "]}");
    // `onClick` is a single callback here, assigned rather than added to, and it runs after the
    // passing is done.
    game.Run(R"(get('First', 'PassClick').onClick = recorder('done')
        for _, name in ipairs({'Third', 'Fourth'}) do get(name, 'Button').onClick:AddListener(recorder(name)) end)");
    game.Click(MIDDLE);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("Third", "done"));
    // Order and further messages don't matter to this check. It proves that Second was reached,
    // which leaves no mark in the trace.
    EXPECT_THAT(game.TakeInfos(), testing::IsSupersetOf({"First Second PassEvent", "First Third PassEvent"}));
    EXPECT_EQ(game.Eval("get('Owner', 'Toggle').isOn"), "true");
}

TEST(ClickPlayAnimationTest, FiresOverAColliderUnlessASelectedControlTakesThePointer) {
    WidgetGame game(Plate("Panel"));
    // The camera looks at the box at the origin, which shows in the middle of the screen but not
    // at the corner point (5, 5).
    game.Run(R"(E.SceneObject('Eye'):AddComponent('Camera').transform.position = E.Vector3(0, 0, -5)
        E.SceneObject('Box'):AddComponent('BoxCollider')
        it = find('Box'):AddComponent('ClickPlayAnimation'))");
    Watch(game, "objClickEvent");
    const auto hitsAt = [&](Vector2 point) {
        game.Click(point);
        return game.TakeTrace().size();
    };
    EXPECT_EQ(hitsAt({5, 5}), 0u);
    EXPECT_EQ(hitsAt(MIDDLE), 1u);
    // The panel's image alone let the click through to the collider. A `Button` on the same object
    // stops it, and the new name below lets it through again, so the component goes by the
    // object's name too.
    game.Run("find('Panel'):AddComponent('Button')");
    EXPECT_EQ(hitsAt(MIDDLE), 0u);
    game.Run("find('Panel').name = 'PanelTouch'");
    EXPECT_EQ(hitsAt(MIDDLE), 1u);

    // A finger that moves a little and then rests fires twice in one touch, where a mouse click
    // fired once.
    game.Finger(0, TouchPhase::Began, MIDDLE);
    game.Finger(0, TouchPhase::Moved, MIDDLE + 1.0f);
    game.Step();
    game.Finger(0, TouchPhase::Ended, MIDDLE + 1.0f);
    EXPECT_EQ(game.TakeTrace().size(), 2u);
}

class ButtonExTest : public testing::Test {
protected:
    // `game` is declared below but is already built when this body runs, as members are
    // initialized first. The scene's "LongClick" type doesn't keep the button from telling its
    // other events, as the tests show.
    ButtonExTest() { game.Run("it = get('It', 'ButtonEx')"); }

    WidgetGame game{Plate("It", R"({"type": "ButtonEx", "m_EventType": "LongClick"})")};
};

// Unlike the hub's, this double click doesn't reset the count: the third press, again 16 frames
// after the last, is another one. The pause of 40 frames is too long, so the fourth press is a
// plain click. `onClick` comes with each press, double or not, and without a wait.
TEST_F(ButtonExTest, EveryPressSoonAfterAnotherIsADoubleClick) {
    Watch(game, "onDown onDoubleClick onClick");
    for (const int pause : {16, 16, 40, 0}) {
        game.Click(MIDDLE);
        game.Step(pause);
    }
    EXPECT_EQ(Join(game.TakeTrace(), " "),
              "onDown onClick onDown onDoubleClick onClick onDown onDoubleClick onClick onDown onClick");
}

// The rows build on each other, as they share one button. Repeating stays on after the third row
// and game time stays stopped after the fourth, where no long click can come due. A wait of -1 is
// over even so, and then frames are the limit: 5 events for the press, four steps and the release.
// In the last row the first event destroys the button, which leaves 1.
TEST_F(ButtonExTest, LongClicksComeOnGameTimeAndOnceAFrameAtMost) {
    Watch(game, "onLongClick");
    const std::tuple<const char*, int, size_t> cases[] = {
        {"", 90, 0},
        {"", 240, 1},
        {"it.onLongContinue = true", 240, 2},
        {"E.Time.timeScale = 0", 240, 0},
        {"it.onLongWaitTime = -1", 4, 5},
        {"it.onLongClick:AddListener(function() E.SceneObject.Destroy(find('It')) end)", 4, 1},
    };
    for (const auto& [change, frames, count] : cases) {
        game.Run(change);
        game.Press(MIDDLE);
        game.Step(frames);
        game.Release();
        EXPECT_EQ(game.TakeTrace().size(), count) << change;
    }
}

TEST_F(ButtonExTest, OnlyEnterAndExitAreLeftForOtherButtonsOrWhenNotInteractable) {
    Watch(game, "onEnter onDown onUp onClick onExit");
    // A right click brings the pointer in, which is the `onEnter` of the trace, but isn't told as
    // a press.
    game.Click(MIDDLE, MouseButton::Right);
    game.Run("it.interactable = false");
    game.Press(MIDDLE);
    // The state still follows the pointer while the button isn't interactable. Just its events are
    // held back.
    EXPECT_EQ(game.Eval("it.isDown, it.isEnter"), "true true");
    game.Release();
    game.MoveTo({5, 5});
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onEnter", "onExit"));
}

// The press lasts 70 frames, enough for two long clicks when they repeat, as the last row shows,
// and a release after a long click tells `onUp` but no `onClick`. With the long click's listeners
// gone, the same press counts as an ordinary click. Disabling the button drops the rest of its
// press, and the click after it must work again.
TEST(ButtonExMidGestureTest, AListenerMayDisableTheButtonOrTakeListenersAway) {
    // A long press, then a click; "|" lies between the two.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"onDown", "it.enabled = false", "onDown | onDown onUp onClick"},
        {"onLongClick", "it.enabled = false", "onDown onLongClick | onDown onUp onClick"},
        {"onDown", "it.onLongClick:RemoveAllListeners()", "onDown onUp onClick | onDown onUp onClick"},
        {"onUp", "it.onClick:RemoveAllListeners()", "onDown onLongClick onLongClick onUp | onDown onUp"},
    };
    for (const auto& [event, action, expected] : cases) {
        WidgetGame game(
            Plate("It", R"({"type": "ButtonEx", "onLongWaitTime": 0.5, "onLongContinue": true})"));
        game.Run("it = get('It', 'ButtonEx')");
        Watch(game, "onDown onUp onClick onLongClick onDoubleClick");
        game.Run(fmt::format(
            "local once = true; it.{}:AddListener(function() if once then once = false; {} end end)", event,
            action));
        game.Press(MIDDLE);
        game.Step(70);
        game.Release();
        game.Run("it.enabled = true; record('|')");
        game.Click(MIDDLE);
        EXPECT_EQ(Join(game.TakeTrace(), " "), expected) << action;
        // A press cut short must not leave the button down.
        EXPECT_EQ(game.Eval("it.isDown"), "false");
    }
}

TEST(DropdownsTest, TheCustomOneReportsChoicesClicksAndClosings) {
    WidgetGame game(WidgetGame::Example("Drop"));
    // Sets the group on the item before the list is first opened.
    game.Run(R"(local content = find('Drop'):FindChild('List/Viewport/Content')
        content:FindChild('Item'):GetComponent('Toggle').group = content:AddComponent('ToggleGroup'))");
    game.Run(R"(it = get('Drop', 'DropDownCustom'); it.onValueChanged:AddListener(record)
        it:AddClick(recorder('click')); it:AddCancel(recorder('closed')))");
    const auto afterClicks = [&](const Lines& names) {
        for (const std::string& name : names)
            game.Click(name);
        return Join(game.TakeTrace(), " ");
    };
    // Opening tells the click, then choosing tells the new value and then the closing. Choosing
    // item 1 a second time changes nothing, so the next trace has no value in it.
    EXPECT_EQ(afterClicks({"Drop", "Item 1"}), "click 1 closed");
    EXPECT_EQ(afterClicks({"Drop", "Item 1"}), "click closed");
    EXPECT_EQ(game.Eval("it:GetDropdownList()"), "nil");
    // Now a repeated choice is told as well, and the list stays open after each one. One opening
    // therefore gives 1, 1 and 2 without a "closed", until the tap outside the list.
    game.Run("it.m_AlwaysCallback, it.m_seletHide = true, false");
    EXPECT_EQ(afterClicks({"Drop", "Item 1", "Item 1", "Item 2"}), "click 1 1 2");
    EXPECT_EQ(game.Eval("it:GetDropdownList().name"), "Dropdown List");
    game.Click(Vector2(5, 5));
    EXPECT_THAT(game.TakeTrace(), ElementsAre("closed"));
}

// Each row lets a callback disable or destroy the dropdown, or clear itself, while the dropdown is
// still handling the click. `AddClick` and `AddCancel` keep one callback, so the row's own
// replaces the recorder and nil clears it, whereas `onValueChanged` gains a second listener. An
// open list that loses its dropdown still tells "closed" once.
TEST(DropdownsMidGestureTest, AListenerMayDisableOrDestroyTheDropdownOrDropItself) {
    const std::tuple<const char*, Lines, const char*> cases[] = {
        {"it:AddClick(function() record('click'); E.SceneObject.Destroy(find('Drop')) end)",
         {"Drop"},
         "click closed"},
        {"it:AddClick(function() record('click'); it.enabled = false end)", {"Drop", "Drop"}, "click closed"},
        {"it:AddClick(function() record('click'); it:AddClick(nil) end)",
         {"Drop", "Item 1", "Drop", "Item 2"},
         "click 1 closed 2 closed"},
        {"it.onValueChanged:AddListener(function() E.SceneObject.Destroy(find('Drop')) end)",
         {"Drop", "Item 1"},
         "click 1 closed"},
        {"it.onValueChanged:AddListener(function() it.enabled = false end)",
         {"Drop", "Item 1", "Drop"},
         "click 1 closed"},
        {"it:AddCancel(function() record('closed'); E.SceneObject.Destroy(find('Drop')) end)",
         {"Drop", "Item 1"},
         "click 1 closed"},
        {"it:AddCancel(function() record('closed'); it:AddCancel(nil) end)",
         {"Drop", "Item 1", "Drop", "Item 2"},
         "click 1 closed click 2"},
    };
    for (const auto& [setup, clicks, expected] : cases) {
        WidgetGame game(WidgetGame::Example("Drop"));
        game.Run(R"(it = get('Drop', 'DropDownCustom'); it.onValueChanged:AddListener(record)
            it:AddClick(recorder('click')); it:AddCancel(recorder('closed')))");
        game.Run(setup);
        for (const std::string& name : clicks)
            game.Click(name);
        EXPECT_EQ(Join(game.TakeTrace(), " "), expected) << setup;
        // A blocker left behind would lie over the screen and go on taking taps for a list that no
        // longer exists.
        EXPECT_EQ(game.Eval("find('Blocker')"), "nil") << setup;
    }
}

TEST(DropdownsTest, TheExtendedOneLetsTheClosingTapThrough) {
    WidgetGame game(ReplaceAll(WidgetGame::Example("Drop"), "DropDownCustom", "UiDropDownExtend") + ',' +
                    Plate("It", R"({"type": "Button"})"));
    // Moves the button away from the dropdown and its list, so that a tap on it counts as one
    // outside.
    game.Run("it = get('It', 'Button'); it.transform.anchoredPosition = E.Vector2(0, 300)"
             "drop = get('Drop', 'UiDropDownExtend')");
    Watch(game, "onClick");
    game.Click("Drop");
    // Index 0 is an inactive entry, so the first option, "Item 0", is at 1, and an index past the
    // end gives nil.
    EXPECT_EQ(game.Eval("drop:GetListItem(0).active, drop:GetListItem(1).name, drop:GetListItem(4)"),
              "false Item 0 nil");
    game.Click("It");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onClick"));
    EXPECT_EQ(game.Eval("drop.dropdownList, drop:GetListItem(1), find('Blocker')"), "nil nil nil");

    game.Click("Drop");
    // The tap that closes the list also runs this listener, which destroys the dropdown in the
    // middle of its own closing.
    game.Run("it.onClick:AddListener(function() E.SceneObject.Destroy(find('Drop')) end)");
    game.Click("It");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("onClick"));
    EXPECT_EQ(game.Eval("find('Drop'), find('Blocker')"), "nil nil");
}

// Its blocker once clicked what lay beneath a guide's mask, which takes such a tap while the list is closed.
TEST(DropdownsTest, TheClosingTapGoesWhereItWouldWithTheListClosed) {
    // The tap with the list closed sets the standard for the tap that closes it. The mask's hole
    // is on the dropdown, so a tap on the button meets the mask and gives no click. Without the
    // mask it gives one.
    for (const bool isMasked : {false, true}) {
        WidgetGame game(ReplaceAll(WidgetGame::Example("Drop"), "DropDownCustom", "UiDropDownExtend") + ',' +
                            Plate("It", R"({"type": "Button"})") +
                            (isMasked ? ',' + WidgetGame::Example("Mask") : ""),
                        GuideMaterials());
        game.Run("it = get('It', 'Button'); it.transform.anchoredPosition = E.Vector2(0, 300)");
        if (isMasked)
            game.Run("find('Mask'):GetComponent('GuideController'):Guide(find('Mask'), find('Drop'), 0)");
        Watch(game, "onClick");
        game.Click("It");
        const Lines closed = game.TakeTrace();
        game.Click("Drop");
        game.Click("It");
        EXPECT_EQ(game.TakeTrace(), closed) << isMasked;
        // Keeps the comparison from passing on two empty traces when there is no mask.
        EXPECT_EQ(closed.size(), isMasked ? 0u : 1u);
        EXPECT_EQ(game.Eval("find('Blocker')"), "nil");
    }
}

// The closing tap once went only to the first thing beneath, and turned a tab toggle that was on off.
TEST(DropdownsTest, TheClosingTapClicksEachOfTheForemostAndTurnsOnTheirToggles) {
    // The toggle has no image of its own. Its two images lie on top of each other, so one tap
    // finds two objects that belong to the same toggle.
    const std::string tab = R"({"name": "Tab", "components": [{"type": "Toggle"}], "children": [
        {"name": "Bg", "components": [{"type": "Image"}]},
        {"name": "Check", "components": [{"type": "Image"}]}]})";
    // A tab ends on whether it was on or off, since clicking it once for each image must not flip
    // it back. Stacked buttons are both clicked, the upper one first, and the "true" after each
    // name says that the list was still open at that moment. Under the mask the tab stays off,
    // though the list closes all the same.
    const std::tuple<const char*, std::string, const char*, const char*> cases[] = {
        {"a tab that is on", tab, "tab.isOn = true", "true | closed"},
        {"a tab that is off", tab, "", "true | closed"},
        {"two stacked buttons",
         Plate("Lower", R"({"type": "Button"})") + ',' + Plate("Upper", R"({"type": "Button"})"), "",
         "Upper true Lower true | closed"},
        {"a tab that is off under the guide's mask", tab + ',' + WidgetGame::Example("Mask"),
         "find('Mask'):GetComponent('GuideController'):Guide(find('Mask'), find('Drop'), 0)",
         "false | closed"},
    };
    for (const auto& [name, beneath, setup, expected] : cases) {
        WidgetGame game(ReplaceAll(WidgetGame::Example("Drop"), "DropDownCustom", "UiDropDownExtend") + ',' +
                            beneath,
                        GuideMaterials());
        // One setup serves all rows: `tab` is nil without a tab, and names that a row doesn't use
        // are skipped.
        game.Run(R"(drop = get('Drop', 'UiDropDownExtend'); tab = find('Tab') and get('Tab', 'Toggle')
            for _, name in ipairs({'Tab', 'Lower', 'Upper'}) do
                local object = find(name)
                if object then object.transform.anchoredPosition = E.Vector2(0, 300) end
                local button = object and object:GetComponent('Button')
                if button then
                    button.onClick:AddListener(function() record(name, drop.dropdownList ~= nil) end)
                end
            end)");
        game.Run(setup);
        game.Click("Drop");
        game.Click(CenterOf(game.Eval("find('Upper') and 'Upper' or 'Check'")));
        game.Run(
            "if tab then record(tab.isOn) end; record('|', drop.dropdownList == nil and 'closed' or 'open')");
        EXPECT_EQ(Join(game.TakeTrace(), " "), expected) << name;
    }
}

TEST(UiScrollRectExtendTest, CallsBackAfterADragButNotForTheWheel) {
    WidgetGame game(R"({"name": "It", "components": [{"type": "Image"},
        {"type": "UiScrollRectExtend", "content": {"object": "Ui/It/Content"}}],
        "children": [{"name": "Content", "transform": {"sizeDelta": [100, 400]}}]})");
    game.Run("get('It', 'UiScrollRectExtend'):AddDragEnd(recorder('end'))");
    // Had the wheel called back too, the trace after the drag would hold "end" twice.
    game.Wheel(MIDDLE, {0, 1});
    game.Drag(MIDDLE, {0, 20});
    game.Release();
    EXPECT_THAT(game.TakeTrace(), ElementsAre("end"));

    // Nor for the end of a second finger's drag over the first one's.
    game.Finger(0, TouchPhase::Began, MIDDLE);
    game.Finger(0, TouchPhase::Moved, MIDDLE + Vector2(0, 20));
    game.Finger(1, TouchPhase::Began, MIDDLE);
    game.Finger(1, TouchPhase::Moved, MIDDLE + Vector2(12, 0));
    game.Finger(1, TouchPhase::Ended, MIDDLE + Vector2(12, 0));
    // The first finger still holds the view, so the drag isn't over. The callback comes once, when
    // that finger lifts.
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
    game.Finger(0, TouchPhase::Ended, MIDDLE + Vector2(0, 20));
    EXPECT_THAT(game.TakeTrace(), ElementsAre("end"));
}

} // namespace
} // namespace nox::test
