/*
 * Drives scene objects from Lua and checks the callbacks, timing and tree rules that scripts can
 * observe. The probe component reports each callback to the script function onProbe, which records
 * it and then calls a hook that a test may set. Tests change the scene with Run, let frames pass
 * with Step and compare the trace, which TakeTrace also empties for the next stage.
 */
#include "engine/scene/Application.h"
#include "support/Probe.h"

namespace nox::test {
namespace {

class SceneObjectTest : public testing::Test {
protected:
    SceneObjectTest() {
        // Fixed callbacks stay out of the trace, since their number in a frame depends on game
        // time; a hook can still count them.
        game.Run(R"(
            Destroy = E.SceneObject.Destroy
            function onProbe(callback, probe)
                if callback ~= 'fixed' then record(callback, probe.name) end
                if hooks[callback] then hooks[callback](probe) end
            end
            hooks = {}
            function make(name, parent)
                local o = E.SceneObject(name, parent and parent.transform)
                o:AddComponent('Probe')
                return o
            end)");
    }

    TestGame game{{}, Probe::Options()};
};

TEST_F(SceneObjectTest, CallbacksComeInOrderAndFollowTheParent) {
    // The parent is inactive before b gets its probe, so even "create" waits until the parent is
    // activated.
    game.Run("a = E.SceneObject('a'); a:SetActive(false); b = make('b', a)");
    game.Step();
    EXPECT_THAT(game.TakeTrace(), IsEmpty());

    game.Run("a:SetActive(true)");
    game.Step();
    EXPECT_THAT(game.TakeTrace(), ElementsAre("create b", "enable b", "start b", "update b", "late b"));

    // Leaving the inactive parent makes b active again. It is enabled anew but neither created nor
    // started a second time, and destroying it twice yields one "destroy".
    game.Run("a:SetActive(false); b.transform.parent = nil");
    game.Step();
    game.Run("Destroy(b); Destroy(b)");
    game.Step();
    EXPECT_THAT(game.TakeTrace(),
                ElementsAre("disable b", "enable b", "update b", "late b", "disable b", "destroy b"));
}

TEST_F(SceneObjectTest, ACallbackMayDestroyItselfItsParentOrTheNextInLine) {
    for (const std::string callback : {"create", "enable", "start", "update", "disable", "destroy"}) {
        // The root is inactive while the children are built, so no callback fires before its hook
        // is in place. Activating it then sets off the whole chain.
        game.Run("hooks = {}; root = E.SceneObject('root'); root:SetActive(false); a = make('a', root); b = "
                 "make('b', root)");
        game.Run("hooks." + callback +
                 " = function(p) Destroy(p); Destroy(b); Destroy(root); Destroy(a) end");
        game.Run("root:SetActive(true)");
        game.Step();
        game.Run("Destroy(a)");
        game.Step();

        const Lines trace = game.TakeTrace();
        // An object destroyed before its "create" may get neither callback, so the counts are
        // compared with each other and not with 1.
        for (const std::string name : {"a", "b"})
            EXPECT_EQ(std::ranges::count(trace, "create " + name),
                      std::ranges::count(trace, "destroy " + name))
                << callback;
        EXPECT_EQ(SceneObject::Find("root"), nullptr) << callback;
    }
}

TEST_F(SceneObjectTest, AFailingCallbackIsLoggedAndTheOthersRun) {
    game.Run("make('a'); make('b'); hooks.update = function(p) assert(p.name ~= 'a', 'broken') end");
    game.Step();
    EXPECT_THAT(game.TakeTrace(), Contains("update b"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneObjectTest, FixedStepsFollowGameTime) {
    game.Run("steps = 0; hooks.fixed = function() steps = steps + 1 end; make('a')");
    // About one second of frames gives 50 fixed steps. With the time scale at 0 no more are added
    // and deltaTime is 0, while unscaled time passes 2 seconds after 121 frames in all.
    game.Step(61);
    EXPECT_EQ(game.Eval("steps"), "50");
    game.Run("E.Time.timeScale = 0");
    game.Step(60);
    EXPECT_EQ(game.Eval("steps, E.Time.deltaTime, E.Time.unscaledTime > 2"), "50 0.0 true");
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPlaceUnlessToldOtherwise) {
    game.Run(R"(
        parent, child = E.SceneObject('parent').transform, E.SceneObject('child')
        parent.localPosition, parent.localScale = E.Vector3(10, 0, 0), E.Vector3(2, 2, 2)
        parent.localEulerAngles = E.Vector3(0, 0, 90)
        child:SetPosition(10, 4, 0)
        child.transform.parent = parent
        function near(v, x, y, z) return E.Vector3.Distance(v, E.Vector3(x, y, z)) < 1e-3 end
        t = child.transform)");
    // The child lies (0, 4, 0) from its parent. Undoing the 90 degree turn gives (4, 0, 0), and
    // undoing the scale of 2 gives (2, 0, 0). Its own turn becomes -90, read as 270, and its scale
    // 1 / 2.
    EXPECT_EQ(
        game.Eval("near(t.localPosition, 2, 0, 0), near(t.localEulerAngles, 0, 0, 270), t.localScale.x"),
        "true true 0.5");
    // Passing false keeps the local values instead, so the local (2, 0, 0) becomes the world
    // position.
    game.Run("t:SetParent(nil, false); t.localEulerAngles = E.Vector3(30, 200, 75)");
    EXPECT_EQ(game.Eval("near(t.position, 2, 0, 0), near(t.localEulerAngles, 30, 200, 75)"), "true true");
}

TEST_F(SceneObjectTest, TheTreeRefusesWhatWouldBreakIt) {
    game.Run("a = E.SceneObject('a'); b = E.SceneObject('b', a.transform)");
    EXPECT_THAT(game.ErrorOf("a.transform.parent = b.transform"), HasSubstr("child of itself"));
    EXPECT_THAT(game.ErrorOf("Destroy(a.transform)"), HasSubstr("only with its object"));
    // Each round nests one object deeper, so only the depth limit ends this loop.
    EXPECT_THAT(game.ErrorOf("while true do b = E.SceneObject('c', b.transform) end"),
                HasSubstr("nest more than"));
    // A path may begin at any depth, so 'b/c' is found below a. A leading slash demands a root,
    // which b is not.
    EXPECT_EQ(game.Eval("E.SceneObject.Find('b/c').path, E.SceneObject.Find('/b')"), "a/b/c nil");
}

} // namespace
} // namespace nox::test
