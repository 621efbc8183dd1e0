/*
 * Lua chunks work on a small C++ class, Probe, to pin down how calls, properties, enumerations,
 * events and object lifetimes cross between the two languages. The fixture gives each test a fresh
 * game with two Lua globals: o, an object named Hero, and p, the Probe on it. Results are compared
 * as one string of values, as an error message or as a recorded trace. Within a test the chunks
 * depend on their order, since later ones use the globals that earlier ones set.
 */
#include "scripting/LuaManager.h"
#include "support/Probe.h"

namespace nox::test {
namespace {

class BindingTest : public testing::Test {
protected:
    BindingTest() {
        game.Run("Probe = Host.Test.Probe; o = E.SceneObject('Hero'); p = o:AddComponent('Probe')");
    }

    // As a member it is built before the constructor's body runs, so Lua is there for the chunk
    // above.
    TestGame game{{}, Probe::Options()};
};

TEST_F(BindingTest, CallsChooseAnOverloadAndFillInDefaults) {
    // The calls of a row run from left to right on the same p: Add gives 0 + 1, then 1 + 1, as nil
    // counts as left out, then 2 + 10 = 12.
    const std::pair<const char*, const char*> cases[] = {
        // A whole float picks the float form, but converts where only an integer fits.
        {"Probe.Kind(2), Probe.Kind(2.0), Probe.Kind(2.5), Probe.Kind(2^40), Probe.Kind(1 << 40)",
         "integer number number number number"},
        {"Probe.Halve(7.0, 10.0)", "3 11"},
        {"Probe.Kind({'a', 'b'}), Probe.Kind(E.Vector2(), p)", "texts pair"},
        {"p:Add(), p:Add(nil), p:Add(10)", "1 2 12"},
        {"Probe.Halve(7, 10)", "3 11"},
        {"Probe.Apply(function(n) return n * 2 end, 4), Probe.Apply(nil, 4)", "8 0"},
        {"p.sceneObject == o, o:GetComponent(Probe) == p, o:GetComponent('Component') == o.transform",
         "true true true"},
        {"Probe.Mood.Angry, p.noSuchMember, Probe.noSuchMember, rawget(_G, 'LuaManager')", "5 nil nil nil"},
        // An enumeration that a class declares is there under the class and its subclasses, and where it was.
        {"Host.LobbyScrollRect.MovementType.Clamped, E.ScrollView.ScrollbarVisibility.AutoHide, "
         "Host.LobbyScrollRect.ScrollbarVisibility == E.ScrollbarVisibility, E.MovementType.Elastic",
         "2 1 true 1"},
        {"E.Vector3(1, 2, 3) * 2 - -E.Vector3.one, E.Vector2(1, 2) == E.Vector2(1, 2)",
         "Vector3(3.0, 5.0, 7.0) true"},
        {"E.Vector2() == E.Vector3(), o, getmetatable(o)", "false SceneObject(Hero) SceneObject"},
    };
    for (const auto& [expressions, expected] : cases)
        EXPECT_EQ(game.Eval(expressions), expected) << expressions;
}

TEST_F(BindingTest, MistakesAreScriptErrorsThatNameTheMember) {
    game.Run("dead = E.SceneObject('Dead'); E.SceneObject.Destroy(dead)");
    const std::pair<const char*, const char*> cases[] = {
        {"p:Add('1')", "test:1: Probe.Add: bad argument 'amount' (integer expected, got string)"},
        {"p:Add(1.5)", "got the number 1.5"},
        {"p:Add(1, 2)", "Probe.Add: takes ([amount: integer]), got (the number 1, the number 2)"},
        {"p.Add(1)", "Probe.Add: called on the number 1, which is no Probe (use a colon, not a dot)"},
        {"p.Add(o)", "called on SceneObject"},
        {"Probe.Kind({1})", "Probe.Kind: takes (value: integer) or (value: number) or"},
        {"dead:SetActive(true)", "SceneObject.SetActive: the SceneObject has been destroyed"},
        {"return dead.name", "SceneObject.name: the SceneObject has been destroyed"},
        {"E.SceneObject.Instantiate(dead)", "got a destroyed SceneObject"},
        {"p.count = nil", "Probe.count: integer expected, got nil"},
        {"p.peer = o", "Probe.peer: Probe? expected, got SceneObject"},
        {"p.cuont = 1", "Probe.cuont: no such member"},
        {"o.transform = nil", "SceneObject.transform: cannot be assigned"},
        {"Host.LuaManager()", "LuaManager: the class has no constructor"},
        {"o:AddComponent('Vector3')", "Vector3 is not a component"},
        {"o:AddComponent('Nothing')", "there is no class named Nothing"},
        {"p:Changed('*', print)", "Probe.Changed: \"+\" or \"-\" expected"},
        {"Probe.Apply(function() error('inner') end, 1)", "Probe.Apply: test:1: inner"},
        {"Host.LuaManager.luaEnv:DoString(string.dump(function() end))", "attempt to load a binary chunk"},
    };
    for (const auto& [chunk, expected] : cases)
        EXPECT_THAT(game.ErrorOf(chunk), HasSubstr(expected)) << chunk;
}

TEST_F(BindingTest, RecordsAreCopiesAndObjectsAreNot) {
    // Reading localPosition yields a copy, so the 5 is lost with it. Assigning v copies it as
    // well, so the later v.y = 3 leaves the scale at 2.
    game.Run("o.transform.localPosition.x = 5; local v = E.Vector3(); v.y = 2; o.transform.localScale = v; "
             "v.y = 3");
    EXPECT_EQ(game.Eval("o.transform.localPosition.x, o.transform.localScale.y"), "0.0 2.0");

    // Lua looks up table keys by identity and ignores __eq, so Find has to return the very same
    // Lua value for Hero, which only the table has kept through the collection.
    game.Run("byObject = {[o] = 'found'}; o = nil; collectgarbage()");
    EXPECT_EQ(game.Eval("byObject[E.SceneObject.Find('Hero')]"), "found");

    // A property that refers to a destroyed object reads as nil, while a script's own reference
    // stays a value that can be asked and printed.
    game.Run("p.peer = E.SceneObject():AddComponent(Probe); kept = p.peer; E.SceneObject.Destroy(kept)");
    EXPECT_EQ(game.Eval("p.peer, E.Object.IsAlive(kept), kept"), "nil false Probe(destroyed)");
}

TEST_F(BindingTest, ListenersRunInOrderAndTheSameFunctionRemovesItself) {
    // Taking a away drops its latest addition and leaves a, b; taking away print, which was not
    // added, does nothing. An Invoke goes through the listeners it started with: the function that
    // clears the list during Invoke(2) does not stop the a after it, and the b it adds is first
    // heard in Invoke(3).
    game.Run(R"(
        a, b = recorder('a'), recorder('b')
        p:Changed('+', a); p.changed:AddListener(b); p:Changed('+', a)
        p.changed:Invoke(1)
        p:Changed('-', a); p.changed:RemoveListener(print)
        p.changed:AddListener(function() p.changed:RemoveAllListeners(); p.changed:AddListener(b) end)
        p.changed:AddListener(a)
        p.changed:Invoke(2)
        p.changed:Invoke(3))");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("a 1", "b 1", "a 1", "a 2", "b 2", "a 2", "b 3"));
}

TEST_F(BindingTest, ACallbackOutlivesTheCoroutineThatMadeIt) {
    game.Run(R"(
        coroutine.wrap(function() p:Changed('+', recorder('heard')); coroutine.yield() end)()
        collectgarbage()
        coroutine.wrap(function() p.changed:Invoke(1) end)())");
    SceneObject::Find("Hero")->GetComponent<Probe>()->changed.Invoke(2);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("heard 1", "heard 2"));
}

TEST_F(BindingTest, AFinalizerThatUsesACollectedValueGetsAnError) {
    // Holder and manager become garbage in the same collection. Lua finalizes in the reverse order
    // of marking, so the manager, made later, is gone when the holder's finalizer uses it.
    game.Run(R"(
        local holder = setmetatable({}, {__gc = function(self) record(pcall(self.host.Clear, self.host)) end})
        holder.host = Host.LuaManager.NewManager()
        holder = nil
        collectgarbage())");
    EXPECT_THAT(game.TakeTrace(), ElementsAre(AllOf(HasSubstr("false"), HasSubstr("has been destroyed"))));
}

TEST_F(BindingTest, RunawayRecursionThroughTheHostIsAnError) {
    // Each level passes through C++ and back, so the recursion has to be stopped before the native
    // stack runs out.
    EXPECT_THAT(game.ErrorOf("local function f(n) return Probe.Apply(f, n) + 1 end f(1)"),
                HasSubstr("overflow"));
}

} // namespace
} // namespace nox::test
