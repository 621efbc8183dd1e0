/*
 * Drives the components that tie scene objects to scripts, such as LuaObject, UiView, LuaTouch and
 * LuaCollider, through a scene given as JSON. The main script stands in for ObjectPool, UiManager
 * and the nox dispatchers, and records each call with the object it concerns. A case calls Start,
 * acts through scripts or through simulated fingers and clicks, and compares the trace, where the
 * order of the calls matters as much as their content.
 */
#include "support/Gestures.h"

namespace nox::test {
namespace {

// Records each call with the name of the object that it is about, and with what came with it.
constexpr const char* MAIN = R"(
require('testing')
find = E.SceneObject.Find
local function nameOf(value) return type(value) == 'userdata' and (value.name or value.pointerId or value.other) or value end
local function extras(t, name)
    if name:find('^bindObj') then return t._bindObj end
    if name:find('^bind') then return t.clsName, ObjectPool.arg1, ObjectPool.arg2 end
end
local function chunkRecorder(name, key)
    return function(self, ...) record(name, self[key] and self[key].name, ...) end
end
ObjectPool, UiManager = {}, {}
for _, name in ipairs({'onI18n', 'onI18Img', 'onI18ImgAS'}) do ObjectPool[name] = chunkRecorder(name, 'curObj') end
for _, name in ipairs({'bindCurUi', 'onAwake', 'onStart', 'onDestroy', 'onLuaClick'}) do UiManager[name] = chunkRecorder(name, 'curUi') end
function nox.invokePool(name, count)
    if count > 0 then return record(name, ObjectPool.curObj.name, nameOf(ObjectPool.arg1), table.unpack({ObjectPool.arg2}, 1, count - 1)) end
    record(name, ObjectPool.curObj.name, extras(ObjectPool, name))
    if hook then hook(name) end
end
function nox.invokeUi(name) record('ui', name, UiManager.curUi.name, extras(UiManager, name)) end
)";

// An element with no transform of its own is hit here, as Pad and It are.
const Vector2 MIDDLE(270, 480);

// Both members are empty until Start is called, because each case brings its own scene. The
// gestures are built on the game, so they are made after it and destroyed before it.
class LuaObjectTest : public testing::Test {
protected:
    void Start(const std::string& children) {
        game.emplace(Files{{"content/src/main.lua", MAIN}, {"scenes/Boot.scene", UiSceneWith(children)}});
        user.emplace(*game);
    }
    // Returns what was recorded since the last taking, including calls made before this frame.
    Lines TraceOfFrame() {
        game->Step();
        return game->TakeTrace();
    }

    std::optional<TestGame> game;
    std::optional<Gestures> user;
};

TEST_F(LuaObjectTest, AnObjectIsBoundAndThenHearsOfItsLife) {
    // The parameters try the edges of the JSON that is sent: a number with a space in front is
    // trimmed, a quote in a key is escaped, a value that is no number becomes 0 instead of adding
    // a member y, and an entry of an unknown type is left out.
    Start(
        R"({"name": "Hero", "active": false, "components": [{"type": "LuaObject", "paramsJson": "[]", "isOpenUpdate": true,
        "objs": [{"object": "Ui"}, null],
        "luaParams": [["VNumber", "n", " 5e1"], ["VString", "s\"", "a"], ["VNumber", "x", "1,\"y\":2"], [7, "z", "1"]]}]})");
    // The template is inactive, so nothing is bound until the clone is switched on. The script
    // class is named Hero, without the (Clone) that Instantiate adds.
    game->Run("clone = E.SceneObject.Instantiate(find('Hero')); clone:SetActive(true)");
    EXPECT_THAT(TraceOfFrame(),
                ElementsAre(R"(bind Hero(Clone) Hero [] {"n": 5e1,"s\"":"a","x":0})",
                            "bindObjToUi Hero(Clone) SceneObject(Ui)", "bindObjToUi Hero(Clone) nil",
                            "onAwake Hero(Clone)", "onEnable Hero(Clone)", "onStart Hero(Clone)",
                            "onUpdate Hero(Clone)"));
    // The text before the first semicolon is the function and the next part goes into arg2; the
    // third part, 4, is not passed on. Destroying takes effect at once, so no frame is needed
    // before the trace is read.
    game->Run("o = clone:GetComponent('LuaObject'); o:OnLuaClick('buy;3;4'); o:OnLuaClick('close'); "
              "E.SceneObject.Destroy(clone)");
    EXPECT_THAT(game->TakeTrace(), ElementsAre("buy Hero(Clone) nil 3", "close Hero(Clone) nil",
                                               "onDisable Hero(Clone)", "onDestroy Hero(Clone)"));
    EXPECT_EQ(game->Eval("Host.LuaParam.ValueType.VNumber"), "1");
}

TEST_F(LuaObjectTest, AnObjectBoundInTheMiddleOfAnotherDoesNotTakeItsCalls) {
    Start("");
    // ObjectPool.curObj is shared by all objects. The hook creates Inner while Outer is being
    // bound, which overwrites that field, so it must be set again before Outer's next call. The
    // hook clears itself first, or binding Inner would start it again.
    game->Run("function hook() hook = nil; E.SceneObject('Inner'):AddComponent('LuaObject') end; "
              "E.SceneObject('Outer'):AddComponent('LuaObject')");
    EXPECT_THAT(game->TakeTrace(), AllOf(Contains("onAwake Outer"), Contains("onAwake Inner").Times(1)));
}

TEST_F(LuaObjectTest, ClicksAndTogglesReachAView) {
    Start(R"({"name": "Shop", "components": [{"type": "UiView", "isOpenUpdate": true}], "children": [
        {"name": "Buy", "components": [{"type": "Image"},
            {"type": "Button", "onClick": [{"object": "Ui/Shop", "method": "OnLuaClick", "arguments": ["buy;it's"]}]}]},
        {"name": "Sound", "transform": {"anchoredPosition": [0, 200]}, "components": [{"type": "Image"}, {"type": "Toggle"},
            {"type": "UiToggleCallback", "luaFunc": "sound;2", "tgCbEvent": [{"object": "Ui/Shop", "method": "OnLuaToggle2"}]}]}]})");
    // The prefix ui marks calls that go through UiManager; onEnable and onUpdate go through the
    // pool instead. The double space is an empty first parameter.
    EXPECT_THAT(TraceOfFrame(), ElementsAre("ui bindCurUi Shop Shop  nil", "ui onAwake Shop", "onEnable Shop",
                                            "ui onStart Shop", "onUpdate Shop"));
    game->Run("view = find('Shop'):GetComponent('UiView'); view.isOpenUpdate = false");
    // Two clicks on the toggle give true and then false, placed before the argument from luaFunc.
    // As isOpenUpdate is off by now, no onUpdate comes between them.
    for (const char* name : {"Sound", "Sound", "Buy"})
        user->Click(name);
    game->Run("record(UiManager.target); view:OnLuaToggle('flip')");
    EXPECT_THAT(game->TakeTrace(),
                ElementsAre("onLuaClick Shop sound true 2", "onLuaClick Shop sound false 2",
                            "onLuaClick Shop buy it's", "SceneObject(Buy)", "onLuaClick Shop flip false"));

    // The handler is replaced by record, so a call of it would appear in the next trace. It does
    // not: the error goes straight to the script that called OnLuaClick.
    game->Run("function UiManager.onLuaClick() error('no luck') end; __G__TRACKBACK__ = record");
    EXPECT_THAT(game->ErrorOf("view:OnLuaClick('buy')"), HasSubstr("no luck"));
    game->Run("E.SceneObject.Destroy(view)");
    EXPECT_THAT(game->TakeTrace(), ElementsAre("onDisable Shop", "ui onDestroy Shop"));
}

TEST_F(LuaObjectTest, TheFirstFingerHoldsATouchElementToTheEndOfItsDrag) {
    Start(
        R"({"name": "Pad", "components": [{"type": "Image"}, {"type": "LuaTouch", "target": {"object": "Ui"},
        "isOnPointerDown": true, "isOnPointerUp": true, "isOnDrag": true, "isOnEndDrag": true}]})");
    using enum TouchPhase;
    // Finger 1 lands while finger 0 holds the element, so its whole gesture is ignored. The shift
    // of 20 is enough to count as a drag.
    for (const auto& [finger, phase] :
         {std::pair(0, Began), {1, Began}, {1, Moved}, {1, Ended}, {0, Moved}, {0, Ended}})
        user->Finger(finger, phase, phase == Began ? MIDDLE : MIDDLE + 20.0f);
    // The right button leaves nothing in the trace.
    user->Click(MIDDLE, MouseButton::Right);
    EXPECT_THAT(game->TakeTrace(),
                ElementsAre("onPointerDown Ui 0", "onDrag Ui 0", "onPointerUp Ui 0", "onEndDrag Ui 0"));

    user->Finger(0, Began, MIDDLE);
    // Switching the element off gives up the hold of finger 0, whose end is never seen. Otherwise
    // finger 1 would be ignored for good.
    game->Run("pad = find('Pad'); pad:SetActive(false); pad:SetActive(true)");
    user->Finger(1, Began, MIDDLE);
    // With this on, finger 2 is heard although finger 1 still holds the element.
    game->Run("pad:GetComponent('LuaTouch').mulitiTouch = true");
    user->Finger(2, Began, MIDDLE);
    EXPECT_THAT(game->TakeTrace(),
                ElementsAre("onPointerDown Ui 0", "onPointerDown Ui 1", "onPointerDown Ui 2"));
}

TEST_F(LuaObjectTest, AColliderHearsOfTheContactsThatItNames) {
    Start(R"({"name": "Floor", "components": [{"type": "Body2D", "motion": "Static"},
                {"type": "LuaCollider", "collisionEnter": "hit", "collisionExit": "left"}]},
        {"name": "Box", "transform": {"localPosition": [0, 1.1, 0]}, "components": [{"type": "Body2D"}]})");
    TraceOfFrame();
    // Gives the box time to fall onto the floor. No function is named for a lasting contact yet,
    // so the hit is all that is recorded.
    game->Step(30);
    EXPECT_THAT(game->TakeTrace(), ElementsAre("hit Floor SceneObject(Box)"));
    game->Run("collider = find('Floor'):GetComponent('LuaCollider'); collider.collisionStay = 'rests'");
    // Six frames are a tenth of a second, in which physics takes five steps, each reporting the
    // contact once.
    game->Step(6);
    EXPECT_THAT(game->TakeTrace(), Contains("rests Floor SceneObject(Box)").Times(5));
    // Destroying the box must end the contact as well. The check names just the floor, since the
    // other object is gone.
    game->Run("E.SceneObject.Destroy(find('Box'))");
    game->Step(6);
    EXPECT_THAT(game->TakeTrace(), ElementsAre(HasSubstr("left Floor")));
}

TEST_F(LuaObjectTest, TheOlderComponentSendsChunksOrNothing) {
    Start(R"({"name": "Old", "components": [{"type": "LuaComponent", "luaName": "a'b"}]})");
    game->Step();
    // This component passes the click text on unsplit, as buy;3, and its OnLuaToggle2 only writes
    // to the log. Once UiManager is nil, a click is dropped without an error.
    game->Run(
        R"(old = find('Old'):GetComponent('LuaComponent'); old:OnLuaClick('buy;3'); old:OnLuaToggle2(true)
        E.SceneObject.Destroy(old)
        UiManager = nil; E.SceneObject():AddComponent('LuaComponent'):OnLuaClick('unheard'))");
    EXPECT_THAT(TraceOfFrame(), ElementsAre("bindCurUi Old a'b", "onAwake Old", "onStart Old",
                                            "onLuaClick Old buy;3", "onDestroy Old"));
    EXPECT_THAT(game->TakeInfos(), Contains("OnLuaToggle2 True"));
}

TEST_F(LuaObjectTest, TheSmallHooksReachTheScripts) {
    Start(
        R"({"name": "It", "components": [{"type": "Label", "text": "hello"}, {"type": "I18N"}, {"type": "LuaClick"},
        {"type": "LuaCallback"}, {"type": "UiAnimationEvent"}]})");
    // A callback with no function set is ignored, and setting a second function replaces the
    // first. The text sent for translation is hello, although the label is changed to salut.
    game->Run(R"(function get(type) return find('It'):GetComponent(type) end
        get('Label').text = 'salut'; get('I18N'):UpdateI18n()
        callback = get('LuaCallback'); callback:onStringCb('unheard')
        callback:setCbFunc(recorder('first')); callback:setCbFunc(recorder('second')); callback:onStringCb('s')
        get('UiAnimationEvent'):AnimEvent("x'y")
        for _, name in ipairs({'leftClick', 'rightClick'}) do get('LuaClick')[name]:AddListener(recorder(name)) end)");
    user->Click(MIDDLE, MouseButton::Right);
    EXPECT_THAT(game->TakeTrace(), ElementsAre("onI18n It", "onI18n It hello", "second s",
                                               "evt_AnimatorEvent x'y", "rightClick"));

    // Translation is off at first, so Early sends nothing despite its name.
    game->Run(R"(function translated(name)
            local o = E.SceneObject(name); o:AddComponent('Image')
            return o:AddComponent('I18Img')
        end
        translated('Early').imgName = 'key')");
    game->Step();
    // Empty has neither a name nor a sprite and stays silent. Named sends its imgName; Shown has
    // none and sends the name of its sprite. Switching autoSize off selects onI18Img in place of
    // onI18ImgAS.
    game->Run(R"(Host.I18Img.isNeedTranslate = true
        translated('Empty'); translated('Named').imgName = 'key'
        local sprite = E.Sprite(E.RenderTexture(1, 1), E.Rect(0, 0, 1, 1)); sprite.name = 'icon_a'
        local shown = translated('Shown'); shown.autoSize = false; shown:GetComponent('Image').sprite = sprite)");
    EXPECT_THAT(TraceOfFrame(), ElementsAre("onI18ImgAS Named key", "onI18Img Shown icon_a"));
}

} // namespace
} // namespace nox::test
