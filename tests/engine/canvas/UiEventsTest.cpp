/*
 * Drives mouse, touch and key input through a small user interface and checks which objects hear
 * which events, and in what order. The scene has a Panel that holds an Item that holds an Icon,
 * with a Side above them. Spy components write what they hear to the fixture's `heard`, while
 * script listeners write to the game's trace. Gestures feeds the input and game steps deliver it;
 * TakeHeard() and TakeTrace() empty their list, so that the next check sees only later events.
 */
#include "engine/canvas/UiEvents.h"
#include "support/Gestures.h"

namespace nox::test {
namespace {

// Panel, Item and Icon are all centred on this point. y grows upwards, so Side's anchoredPosition
// of 300 puts it at (270, 780).
const Vector2 MIDDLE(270, 480);

/// Notes the pointer events of its object.
class Spy : public Component, public InputHandler {
public:
    InputKind kinds{};
    // Not owned. Note() does not check it, so it must be set before the first event arrives.
    Lines* heard = nullptr;

    InputKind HandledKinds() const override { return kinds; }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent& event) override { Note("click " + std::to_string(event.pointerId)); }
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
    void OnDrop(PointerEvent&) override { Note("drop"); }

private:
    void Note(const std::string& what) { heard->push_back(GetSceneObject().name + ' ' + what); }
};

class UiEventsTest : public testing::Test {
protected:
    UiEventsTest() {
        game.Run("function get(path, type) return E.SceneObject.Find(path):GetComponent(type) end");
    }

    void SpyOn(const std::string& path, InputKind kinds) {
        Spy& spy = SceneObject::Find(path)->AddComponent<Spy>();
        spy.kinds = kinds;
        spy.heard = &heard;
    }
    Lines TakeHeard() { return std::exchange(heard, {}); }

    // Declared before `game` so that it is destroyed after it: the spies in the scene point here
    // for as long as the game lives.
    Lines heard;
    TestGame game{{{"scenes/Empty.scene", SceneWith("")}, {"scenes/Boot.scene", UiSceneWith(R"(
        {"name": "Panel", "transform": {"sizeDelta": [300, 300]}, "components": [{"type": "Image"}], "children": [
            {"name": "Item", "children": [{"name": "Icon", "components": [{"type": "Image"}]}]}]},
        {"name": "Side", "transform": {"anchoredPosition": [0, 300]}, "components": [{"type": "Image"}]})")}}};
    Gestures user{game};
};

using enum InputKind;

TEST_F(UiEventsTest, EventsBubbleAndAShortMoveIsStillAClick) {
    SpyOn("Item", PointerEnter | PointerExit | PointerDown | PointerUp | PointerClick);
    SpyOn("Panel", PointerEnter | PointerExit | PointerClick | Drag);
    // The press lands on Icon, which has no spy, and goes up to an object that handles it. Item
    // takes the click, so Panel hears none, but entering is told to both. Panel handles Drag, yet
    // a move of 9 is too short to start one.
    user.Press(MIDDLE);
    user.MoveTo(MIDDLE + Vector2(9, 0));
    user.Release();
    EXPECT_THAT(TakeHeard(),
                ElementsAre("Item enter", "Panel enter", "Item down", "Item up", "Item click -1"));
    // 100 to the right is outside Item but within Panel, whose half width is 150, so Item is left
    // and Panel gets the click. The pointerId is -1 for the default button and -2 for the right
    // one.
    user.Click(MIDDLE + Vector2(100, 0), MouseButton::Right);
    user.MoveTo({5, 5});
    EXPECT_THAT(TakeHeard(), ElementsAre("Item exit", "Panel click -2", "Panel exit"));
}

TEST_F(UiEventsTest, ADragThatAnotherObjectTakesEndsThePress) {
    SpyOn("Item", PointerDown | PointerUp | PointerClick);
    SpyOn("Panel", BeginDrag | Drag | EndDrag);
    SpyOn("Side", Drop);
    // The drag ends at (270, 770), over Side. Item hears its release as soon as Panel begins to
    // drag, and gets no click; the drop comes before the end of the drag.
    user.Drag(MIDDLE, {0, 290});
    user.Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("Item down", "Panel begin", "Item up", "Panel drag", "Panel drag",
                                         "Side drop", "Panel end"));
}

TEST_F(UiEventsTest, TapsShorterThanAFrameAreNotLostAndFingersAreApart) {
    SpyOn("Item", PointerClick);
    SpyOn("Side", PointerClick);
    Input& input = Input::Instance();
    // Both fingers go down and up before a frame has run, and finger 0 then goes down again. The
    // next frame must still show both touches beginning, with the later phases kept for the frames
    // after it.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        input.ReportTouch({0, MIDDLE, phase});
        input.ReportTouch({1, CenterOf("Side"), phase});
    }
    input.ReportTouch({0, MIDDLE, TouchPhase::Began});
    game.Step();
    EXPECT_EQ(game.Eval("#E.Input.touches, E.Input.PointerButton(0).wentDown, E.UiEvents.IsPointerOverUi(1), "
                        "E.UiEvents.IsPointerOverUi()"),
              "2 true true false");
    game.Step(2);
    // The second press of finger 0 is let go away from Item, so it adds no click to those of the
    // two taps.
    user.Finger(0, TouchPhase::Ended, {5, 5});
    EXPECT_THAT(TakeHeard(), ElementsAre("Item click 0", "Side click 1"));
}

TEST_F(UiEventsTest, RayCastsGoFrontToBackAndHeedFilters) {
    // Each step changes the scene left by the steps before it, so their order matters. Item has no
    // Image and is not hit itself. Side, a later sibling, covers Panel until Item's own canvas
    // with order 1 lifts Icon above it; a scale of zero then takes Side out. The 10 by 10 clip
    // reaches 5 from the centre, short of the 45 tested here. The CanvasGroup on Panel also covers
    // Icon, further down the tree.
    const std::pair<const char*, const char*> steps[] = {
        {"", "Icon Panel"},
        {"side = E.SceneObject.Find('Side'); side:SetLocalPosition(0, 0, 0)", "Side Icon Panel"},
        {"c = E.SceneObject.Find('Item'):AddComponent('Canvas'); c.overridesSorting = true; c.sortingOrder = "
         "1",
         "Icon Side Panel"},
        {"side.transform.localScale = E.Vector3()", "Icon Panel"},
        {"get('Panel', 'Image').isRaycastTarget = false", "Icon"},
        {"clip = E.SceneObject.Find('Item'):AddComponent('ClipRect'); clip.transform.sizeDelta = "
         "E.Vector2(10, 10)",
         ""},
        {"clip.enabled = false; ui = get('Ui', 'Canvas'); ui.mode = E.CanvasMode.Camera; ui.camera = "
         "E.SceneObject():AddComponent('Camera')",
         "Icon"},
        {"E.SceneObject.Find('Panel'):AddComponent('CanvasGroup').blocksRaycasts = false", ""},
    };
    for (const auto& [change, expected] : steps) {
        game.Run(change);
        game.Step();
        Lines names;
        for (const UiHit& hit : RaycastUi(MIDDLE + Vector2(45, 0)))
            names.push_back(hit.object->name);
        EXPECT_EQ(Join(names, " "), expected) << change;
    }
}

TEST_F(UiEventsTest, KeysMoveTheSelectionAndSubmit) {
    game.Run("for _, name in ipairs({'Item', 'Side'}) do "
             "E.SceneObject.Find(name):AddComponent('Button').onClick:AddListener(recorder(name)) end");
    // The click selects Item as well as firing it. Side lies straight above, so the selection gets
    // there and Submit fires it. Once the canvas group is not interactable, neither Submit nor a
    // click adds to the trace, and nothing stays selected.
    user.Click("Item");
    user.Type(Key::Left);
    user.Type(Key::Up);
    user.Type(Key::Submit);
    game.Run("E.SceneObject.Find('Ui'):AddComponent('CanvasGroup').interactable = false");
    user.Type(Key::Submit);
    user.Click("Item");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("Item", "Side"));
    EXPECT_EQ(game.Eval("E.UiEvents.selected"), "nil");
}

TEST_F(UiEventsTest, AListenerMayFailOrDestroyItsObjectOrTheScene) {
    game.Run(R"(
        function onClick(name, listener) E.SceneObject.Find(name):AddComponent('Button').onClick:AddListener(listener) end
        onClick('Side', function() error('no luck') end)
        onClick('Side', function() E.SceneObject.Destroy(E.SceneObject.Find('Side')) end)
        onClick('Side', recorder('after its end'))
        onClick('Item', function() Host.LuaManager.LoadScene('Empty') end))");
    // The error in the first listener does not stop the second, which destroys Side; the third
    // must then not run, so the trace stays empty.
    user.Click("Side");
    user.Click("Item");
    // Item went with its scene, so this click is made by position and must cope with finding
    // nothing there.
    user.Click(MIDDLE);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("no luck")));
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
    EXPECT_EQ(game.Eval("E.Application.sceneName"), "Empty");
}

} // namespace
} // namespace nox::test
