/*
 * Boots a game from scene files held in memory and checks, through Lua scripts, what survives when
 * scenes change, fail to load or bring a second copy of a service. The fixture runs the Boot scene
 * for one frame and keeps its controller in the global scene. The tests then run scripts, step
 * frames where needed and compare the trace, the log and evaluated expressions. Taking entries
 * removes them, so earlier ones are taken or cleared where an exact list is expected.
 */
#include "engine/scene/Application.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

// The pool's child carries the level's name, as in OfLobby, so that a test can tell whose pool is
// alive. The name goes into the JSON unescaped and must hold no double quote or backslash.
std::string Level(const std::string& name) {
    return SceneWith(R"({"name": "Pool", "components": [{"type": "HeroPool"}], "children": [{"name": "Of)" +
                     name + R"("}]},
        {"name": "Main", "components": [{"type": "GameMain", "uiCanvas": {"object": "Main"}},
                                        {"type": "GameScene", "sceneName": ")" +
                     name + R"("}]})");
}

class GameSceneTest : public testing::Test {
protected:
    GameSceneTest() {
        // UiManager must exist before the first frame, which calls showScene.
        game.Run("UiManager = {showScene = function(self, name) record('show', name) end}; scene = "
                 "Host.GameScene.Instance");
        game.Step();
    }

    TestGame game{
        {{"scenes/Boot.scene", Level("it's")},
         {"scenes/Lobby.scene", Level("Lobby")},
         {"scenes/Pumped.scene", SceneWith(R"({"name": "Screen", "components": [{"type": "ScheduleManager"},
                                     {"type": "GameScene", "sceneName": "Pumped"}], "children": [{"name": "Tip"}]})")},
         {"scenes/Bad.scene", "["}}};
};

TEST_F(GameSceneTest, TheScriptsHearOfTheSceneAndOfTheApplication) {
    EXPECT_THAT(game.TakeInfos(), ElementsAre("[UiManager] start", "LoadSceneLogic it's"));
    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    game.Run("scene:OpenGm()");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("show it's", "evt_onApplicationPause true",
                                              "evt_onApplicationFocus false", "show_game_debug_button"));
    // The quit event comes during Stop, so it is sent to the log, which can still be read
    // afterwards.
    game.Run("nox.emit = E.Log.Info");
    game.Stop();
    EXPECT_THAT(game.TakeInfos(), ElementsAre("evt_onApplicationQuit"));
}

TEST_F(GameSceneTest, TheFirstPumpAndPoolOutlastAChangeOfScene) {
    // The later call is registered first, so the expected order shows that calls run by due time.
    // Both are still waiting when the first update loads Lobby.
    game.Run(R"(
        trace = {}
        Host.ScheduleManager.Instance:Once(recorder('late'), 0.2)
        Host.ScheduleManager.Instance:Once(recorder('early'), 0.1)
        updates = 0
        function nox.update() updates = updates + 1; if updates == 1 then Host.LuaManager.LoadScene('Lobby') end end)");
    game.Step(30);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("show Lobby", "early", "late"));
    // Thirty updates in thirty frames mean one update a frame, and Ofit's without OfLobby means
    // that the first pool stayed. The controller is the opposite case: Boot's is destroyed and
    // Lobby's takes over.
    EXPECT_EQ(game.Eval("updates, E.SceneObject.Find(\"Ofit's\"), E.SceneObject.Find('OfLobby'), scene"),
              "30 SceneObject(Ofit's) nil GameScene(destroyed)");
    EXPECT_EQ(game.Eval("Host.GameScene.Instance.sceneName, Host.GameMain.Instance.uiCanvas"),
              "Lobby SceneObject(Main)");
}

// A content scene whose GameScene shared an object with a second pump lost both, as the first pump must win,
// and the screen never came without a word of why.
TEST_F(GameSceneTest, ASecondLastingServiceSaysWhatGoesWithIt) {
    game.TakeTrace();
    game.Run("Host.LuaManager.LoadScene('Pumped')");
    game.Step(2);
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
    const auto gone = [](const std::string& object, const std::string& service) {
        return object + " holds a second " + service + " and is destroyed, since the first lasts";
    };
    // The scene's own pump goes too, alone.
    EXPECT_THAT(game.TakeWarnings(),
                ElementsAre(gone("Pump", "ScheduleManager"),
                            gone("Screen", "ScheduleManager") + "; with it go GameScene, 1 child"));

    // These are the first of their kind, so those added in the loop are the second. Lone holds
    // nothing else, while Busy also loses a Label, which its warning must name.
    game.Run("E.SceneObject():AddComponent('HttpManager'); E.SceneObject():AddComponent('SoundManager')");
    for (const std::string service : {"HttpManager", "SoundManager"}) {
        game.Run("lone = E.SceneObject('Lone'):AddComponent('" + service + "')");
        game.Run("busy = E.SceneObject('Busy'); busy:AddComponent('Label'); busy:AddComponent('" + service +
                 "')");
        EXPECT_EQ(game.Eval("lone, busy"), "nil SceneObject(destroyed)");
        EXPECT_THAT(game.TakeWarnings(),
                    ElementsAre(gone("Lone", service), gone("Busy", service) + "; with it go Label"));
    }
}

TEST_F(GameSceneTest, TheNewestControllerWinsAndOnlyTheOldComponentGoes) {
    game.Run("newer = E.SceneObject():AddComponent('GameScene')");
    EXPECT_EQ(game.Eval("Host.GameScene.Instance == newer, scene, E.SceneObject.Find('Main')"),
              "true GameScene(destroyed) SceneObject(Main)");
    // The older controller does not come back when the newer is destroyed, so the load finds none.
    // It still logs its line before it fails.
    game.Run("E.SceneObject.Destroy(newer)");
    EXPECT_THAT(game.ErrorOf("Host.LuaManager.LoadSceneAsync('Lobby')"), HasSubstr("no GameScene"));
    EXPECT_THAT(game.TakeInfos(), Contains("[LuaManager]LoadSceneAsync Lobby"));
}

TEST_F(GameSceneTest, AnAsynchronousLoadTakesFramesAndABadSceneChangesNothing) {
    game.Run("scene:LoadSceneAsync('Missing'); scene:LoadSceneAsync('Bad')");
    game.Step(4);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Missing.scene"), HasSubstr("Bad.scene")));
    EXPECT_THAT(game.TakeInfos(), Contains("GameScene onLoadDoneBad"));

    game.Run("trace = {}; Host.LuaManager.LoadSceneAsync('Lobby')");
    // Boot at this point shows both that the failed loads left the scene alone and that the new
    // load does not switch within the call.
    EXPECT_EQ(game.Eval("E.Application.sceneName"), "Boot");
    game.StepUntil("E.Application.sceneName == 'Lobby'");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("show Lobby"));
}

TEST_F(GameSceneTest, TheProgressDisplayRoundsUpNearTheEnd) {
    // The first call comes before the slider and the label are set, and must do without them.
    game.Run(R"(
        scene:UpdateLoadPercentComplete(0.5)
        scene.m_Slider, scene.m_precentTex = E.SceneObject():AddComponent('Slider'), E.SceneObject():AddComponent('Label')
        function shown(p)
            if p then scene:UpdateLoadPercentComplete(p) end
            return ('%s %.3f'):format(scene.m_precentTex.text, scene.m_Slider.value)
        end)");
    // 95.5 percent is cut to 95, while 0.96 already reads 100. The slider keeps the exact value in
    // both cases.
    EXPECT_EQ(game.Eval("shown(0.955), shown(0.96)"), "95% 0.955 100% 0.960");
    game.Run("scene:LoadSceneAsync('Lobby')");
    EXPECT_EQ(game.Eval("shown()"), "0% 0.000");
}

TEST_F(GameSceneTest, SceneDataIsReadOnce) {
    // Two writes with no read between them log one error, and the later value replaces the
    // earlier.
    game.Run("scene:WriteSceneData(''); scene:WriteSceneData('b')");
    EXPECT_THAT(game.TakeErrors(), ElementsAre("切换数据不为空，上一次切换场景的数据没有被读取"));
    EXPECT_EQ(game.Eval("scene:ReadSceneData(), scene:ReadSceneData()"), "b nil");
    game.Run("scene:ToLoadingScene('Lobby', 'c')");
    EXPECT_EQ(game.Eval("E.Application.sceneName"), "Lobby");
}

} // namespace
} // namespace nox::test
