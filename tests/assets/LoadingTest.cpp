/*
 * Checks how assets, copies of prefabs and scenes are loaded through ResManager and BaseLoader,
 * and when their loads are let go. Requests made from C++ answer into heard, those made from Lua
 * into the trace. Answers to asynchronous loads come while the game steps, so tests look before
 * and after Step or Settle. The number of live handles tells whether a load is still held, and
 * failures are read from the log.
 */
#include "assets/BaseLoader.h"
#include "assets/ResManager.h"
#include "engine/scene/Mailbox.h"
#include "engine/scene/Scene.h"
#include "scripting/LuaManager.h"
#include "shell/ScheduleManager.h"
#include "support/Pixels.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

using testing::StartsWith;

// One small game for all the tests. The folder far belongs to a sub-package, so the catalog knows
// its assets but they cannot be loaded. The label texts mixes text and prefab on purpose, and one
// scene has a quote in its name.
Files Source() {
    const std::string starScene = R"({"objects": [{"name": "Star",
        "components": [{"type": "Image", "sprite": {"asset": "art/Icons[star]"}}]}]})";
    return {
        {"game.json",
         R"({"identifier": "test", "version": "1", "firstScene": "Boot", "subPackages": {"1": ["far"]},
            "labels": {"default": ["hero.prefab"], "texts": ["a.txt", "hero.prefab", "b.txt"]}})"},
        {"scenes/Shipped.scene", R"({"objects": []})"},
        {"scenes/Pictured.scene", starScene},
        {"content/a.txt", "a"},
        {"content/b.txt", "b"},
        {"content/hero.prefab", R"({"name": "Hero"})"},
        {"content/asleep.prefab", R"({"name": "Asleep", "active": false})"},
        {"content/pump.prefab", R"({"name": "Twin", "components": [{"type": "ScheduleManager"}]})"},
        {"content/declares.prefab", R"({"name": "D", "components": [{"type": "DeclaringReferences",
            "reference": {"asset": "far/far.prefab"}, "materialReference": {"asset": "m.mat"}}]})"},
        {"content/art/icons.png", PngOf({"rg"})},
        {"content/art/Icons.atlas",
         R"({"texture": "art/icons.png", "sprites": {"star": {"rect": [0, 0, 1, 1]}}})"},
        {"content/it's.scene", starScene},
        {"content/MainScene.scene",
         R"({"objects": [{"name": "Main", "components": [{"type": "SampleScene"}]}]})"},
        {"content/far/far.prefab", R"({"name": "Far"})"},
        {"content/far/Far.scene", R"({"objects": []})"},
    };
}

class LoadingThreadTest : public testing::Test {
protected:
    LoadingThreadTest() {
        // Handles taken while the game started are released, so that the tests count from 0. The
        // replaced nox.emit turns each event into one trace entry, with the fraction cut to two
        // places.
        game.Run(R"(res = Host.ResManager.Instance
                    res:ReleaseHandles()
                    function nox.emit(event, data)
                        if data then record(event, data.name, data.key, ('%.2f'):format(data.val)) else record(event) end
                    end)");
        game.TakeInfos();
    }

    static size_t LiveHandles() { return Content::Instance().LiveHandleCount(); }

    void LoadText(const std::string& key) {
        ResManager::Instance().AssetAsynLoad<TextAsset>(key, [this](const std::shared_ptr<TextAsset>& text) {
            heard.push_back(text ? text->bytes : "none");
        });
    }

    // This stands before the game and so outlives it, as the callbacks write into it.
    Lines heard;
    TestGame game{Source()};
};

TEST_F(LoadingThreadTest, TheFirstLoadToSucceedIsCachedAndAnswersInsideTheNextCall) {
    // The prefab exists but is no text, so it answers with null like the missing key.
    for (const char* key : {"a.txt", "a.txt", "missing", "hero.prefab"})
        LoadText(key);
    ResManager::Instance().PreloadAsyn<TextAsset>("b.txt", [this](std::string_view key) {
        // The asset is cached by the time this callback runs, so the inner load answers before it
        // returns: "b" is heard ahead of "b.txt".
        LoadText(std::string(key));
        heard.emplace_back(key);
    });
    EXPECT_THAT(heard, IsEmpty());
    game.Settle();
    EXPECT_THAT(heard, ElementsAre("a", "a", "none", "none", "b", "b.txt"));
    // One handle each for a.txt and b.txt: the second request for a.txt shares the first one's,
    // and the failed loads keep none.
    EXPECT_EQ(LiveHandles(), 2);
}

TEST_F(LoadingThreadTest, WithoutThePumpALoadIsOnlyLoggedAndASceneGoesToTheLuaHost) {
    LoadText("b.txt");
    game.Run("res:LoadSceneAsync('MainScene')");
    game.TakeTrace();
    // The answers are handed out by this component, so the two loads begun above are never heard
    // of again, and a new one is only logged.
    SceneObject::Destroy(&ScheduleManager::Instance().GetSceneObject());
    LoadText("a.txt");
    EXPECT_THROW(ResManager::Instance().PreloadAsyn<TextAsset>("a.txt", nullptr), Error);
    game.Step(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(game.TakeInfos(), ElementsAre(StartsWith("资源加载错误 AssetAsynLoad a.txt ")));
    EXPECT_EQ(LiveHandles(), 0);

    game.Run("E.SceneObject():AddComponent('GameScene'); res:LoadSceneAsync('Shipped'); UiManager = "
             "{showScene = show}");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("LoadSceneAsync fail ")));
    // The failure has been logged, yet the scene still changes, because the request was passed on
    // to the Lua host.
    game.Step(3);
    EXPECT_EQ(Scene::Instance().Name(), "Shipped");
}

TEST_F(LoadingThreadTest, EachCopyHoldsItsOwnLoadUntilItIsDestroyedInAnyWay) {
    game.Run(
        R"(a, b, c = res:GetSceneObject('hero'), res:GetSceneObject('hero.prefab'), res:InstantiateObject('hero.prefab')
                res:InstantiateObjectAsyn('hero.prefab', function(made) d = made end)
                res:GetSceneObject('asleep'); res:InstantiateObject('asleep.prefab')
                E.SceneObject.Destroy(E.SceneObject.Instantiate(a)); E.SceneObject.Destroy(E.SceneObject.Instantiate(c)))");
    game.Step();
    // Four copies of the hero and two of the sleeping prefab make 6. The copies made of a and c
    // with Instantiate, and destroyed at once, neither add a load nor end the original's.
    EXPECT_EQ(LiveHandles(), 6);

    game.Run("E.SceneObject.Destroy(a); res:UninstantiateObject(b); res:UninstantiateObject(c)");
    // UninstantiateObject destroys c, which came from InstantiateObject, but leaves b, which came
    // from GetSceneObject. With a and c gone, 6 - 2 = 4 loads remain.
    EXPECT_EQ(game.Eval("b.name, E.Object.IsAlive(c), d.name"), "Hero(Clone) false Hero(Clone)");
    EXPECT_EQ(LiveHandles(), 4);

    // The change of scene destroys the remaining copies, and this must free the loads of inactive
    // ones too.
    game.Run("res:LoadScene('Shipped')");
    game.Step();
    EXPECT_EQ(LiveHandles(), 0);
}

TEST_F(LoadingThreadTest, ACopyThatCannotBeMadeIsLoggedAndLeavesNoLoad) {
    // Three reasons to fail: no such key, an asset of a sub-package that is not there, and a
    // prefab with a second ScheduleManager. The three ways of making a copy must each give nil,
    // log once and hold nothing.
    for (const std::string key : {"missing.prefab", "far/far.prefab", "pump.prefab"}) {
        game.Run("key = '" + key + "'; res:InstantiateObjectAsyn(key, record)");
        EXPECT_EQ(game.Eval("res:GetSceneObject(key), res:InstantiateObject(key)"), "nil nil");
        game.Step();
        EXPECT_THAT(game.TakeTrace(), ElementsAre("nil"));
        EXPECT_THAT(game.TakeInfos(), ElementsAre(StartsWith("资源加载错误 GetSceneObject " + key + ' '),
                                                  StartsWith("资源加载错误 InstantiateObject "),
                                                  StartsWith("资源加载错误 InstantiateObjectAsyn ")));
        EXPECT_EQ(LiveHandles(), 0);
    }
}

// 200 copies whose callbacks took 2 ms each all came back in one frame of 400 ms.
TEST_F(LoadingThreadTest, FinishedLoadsShareTheFramesBudgetForWhatOtherThreadsHandOver) {
    // Each callback keeps the thread busy for 2 ms and counts itself under the current frame
    // number.
    game.Run(R"(done, inFrame = 0, {}
                for i = 1, 200 do
                    res:InstantiateObjectAsyn('hero.prefab', function()
                        local start = os.clock()
                        while os.clock() - start < 0.002 do end
                        done = done + 1
                        inFrame[E.Time.frameCount] = (inFrame[E.Time.frameCount] or 0) + 1
                    end)
                end)");
    game.StepUntil("done == 200");
    const std::string most =
        game.Eval("(function() local most = 0 for _, n in pairs(inFrame) do most = math.max(most, n) end "
                  "return most end)()");
    // The 1 allows for a callback that begins just inside the limit and ends past it. With a limit
    // of 8 ms, for example, the bound would be 8 / 2 + 1 = 5.
    EXPECT_LE(std::stoi(most), Mailbox::TIME_LIMIT / std::chrono::milliseconds(2) + 1);
}

TEST_F(LoadingThreadTest, ALoadMayOutlastItsLuaState) {
    game.Run("res:InstantiateObjectAsyn('hero.prefab', record); res:PreLoadAllAssets()");
    // The recording function belonged to the old Lua state, so its answer is dropped, while the
    // event of the preload still arrives in the new one.
    LuaManager::Instance().ReInitLuaEnv();
    game.Settle();
    EXPECT_THAT(game.TakeTrace(), ElementsAre("evt_loadDefautlAssetsDone"));
}

TEST_F(LoadingThreadTest, ALoadMayOutlastItsScene) {
    game.Run(R"(old = E.SceneObject('Old')
                res:InstantiateObjectAsyn('hero.prefab', function(made) record(made.name, E.Object.IsAlive(old)) end))");
    LoadText("a.txt");
    // Both loads were begun under the old scene and are still open when it goes.
    game.Run("res:LoadScene('Shipped')");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
    game.Settle();
    EXPECT_THAT(heard, ElementsAre("a"));
    // The copy is made in the new scene, and the object of the old one is already dead when the
    // callback runs.
    EXPECT_THAT(game.TakeTrace(), ElementsAre("Hero(Clone) false"));
    EXPECT_EQ(game.Eval("E.SceneObject.Find('Hero(Clone)') ~= nil"), "true");
    // The cached text holds one load and the new copy the other.
    EXPECT_EQ(LiveHandles(), 2);

    game.Run("res:LoadScene('Shipped')");
    game.Step();
    EXPECT_EQ(LiveHandles(), 1) << "only the cached text";
}

TEST_F(LoadingThreadTest, ASceneReportsTheFilesItHasReadAndRefusesOthersMeanwhile) {
    // Only the first request is carried out: the second is refused with an error, and the third,
    // which would load at once, with an info.
    game.Run(R"(res:LoadSceneAsync("it's"); res:LoadSceneAsync('MainScene'); res:LoadScene('Shipped'))");
    EXPECT_THAT(game.TakeErrors(), ElementsAre("LoadSceneAsync is loading it's when load MainScene"));
    EXPECT_THAT(game.TakeInfos(),
                ElementsAre("[ResManager] LoadScene Shipped fail! Now is loading scene it's"));
    game.StepUntil("not res:IsLoadingScene()");
    const std::string event = "evt_load_percent scene it's ";
    EXPECT_THAT(game.TakeTrace(),
                ElementsAre(event + "0.00", event + "0.45", event + "0.60", event + "0.90", event + "1.00"));
    EXPECT_EQ(game.Eval("E.SceneObject.Find('Star'):GetComponent('Image').sprite.name"), "star");
    // The scene has its sprite, and the loading of it leaves no handle behind.
    EXPECT_EQ(LiveHandles(), 0);
}

TEST_F(LoadingThreadTest, AFailedSceneLeavesTheOldOneAndOnlyALateFailureSendsTheEndEvent) {
    // An unknown key is refused before the loading starts, so no event is sent.
    game.Run("res:LoadSceneAsync('missing')");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("场景加载异常: ")));
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
    // Both keys are in the catalog, so the loading starts and fails later: the one needs a missing
    // sub-package, the other is no scene. The event with 1.00 must still come, as a loading screen
    // may wait for it.
    for (const std::string key : {"far/Far", "a.txt"}) {
        game.Run("res:LoadSceneAsync('" + key + "')");
        game.StepUntil("not res:IsLoadingScene()");
        EXPECT_EQ(game.TakeTrace().back(), "evt_load_percent scene " + key + " 1.00");
        EXPECT_THAT(game.TakeErrors(), ElementsAre("Failed to load scene at address: "));
    }
    EXPECT_THAT(game.ErrorOf("res:LoadScene('missing')"), HasSubstr("there is no scene"));
    EXPECT_EQ(game.Eval("res:IsLoadingScene()"), "false");
    EXPECT_EQ(Scene::Instance().Name(), "Boot");
}

TEST_F(LoadingThreadTest, TheOldSceneLoadReportsButLeavesTheFlagAlone) {
    // The old call gives no true value, so the "or" goes on to the flag, which must be false even
    // though a load has just begun.
    EXPECT_EQ(game.Eval("res:LoadSceneAsyncOld('Pictured') or res:IsLoadingScene()"), "false");
    game.Step(4);
    const std::string event = "evt_load_percent scene Pictured ";
    EXPECT_THAT(game.TakeTrace(),
                ElementsAre(event + "0.00", event + "0.45", event + "0.90", event + "1.00"));
    EXPECT_EQ(Scene::Instance().Name(), "Pictured");
}

TEST_F(LoadingThreadTest, TheSampleSceneClearsTweensAndHandles) {
    // The text's handle and a tween of 9 seconds are still open when the scene is left, so the
    // zeros below come from clearing and not from waiting.
    game.Run(R"(res:GetTextAsset('a.txt'); E.Tweens.Sequence():AppendInterval(9)
                E.SceneObject():AddComponent('SampleScene'):enterMainScene())");
    game.Step();
    game.Run("E.SceneObject.Find('Main'):GetComponent('SampleScene'):releaseABHandles()");
    EXPECT_EQ(game.Eval("E.Tweens.activeCount"), "0");
    EXPECT_EQ(LiveHandles(), 0);
}

TEST_F(LoadingThreadTest, DeclaredReferencesAreNotLoaded) {
    // Neither target could be loaded: the prefab is in a missing sub-package and there is no
    // m.mat. The copy is still made, since the references carry just their keys.
    game.Run("d = res:GetSceneObject('declares'):GetComponent('DeclaringReferences')");
    EXPECT_EQ(game.Eval("d.reference.key, d.materialReference.key"), "far/far.prefab m.mat");
}

TEST_F(LoadingThreadTest, ABaseLoaderHoldsOneLoad) {
    const auto hear = [this](const std::shared_ptr<TextAsset>& text) {
        heard.push_back(text ? text->bytes : "none");
    };
    BaseLoader texts("texts");
    BaseLoader missing("missing");
    texts.Load<TextAsset>(hear);
    texts.Load<TextAsset>(hear);
    missing.Load<TextAsset>(hear);
    // Two requests of one loader share a handle, and the loader whose load will fail also holds
    // one until it is released.
    EXPECT_EQ(LiveHandles(), 2);
    game.Settle();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("a", "a", "none"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Load name = missing tpye = Engine.TextAsset failed!  "));

    // Of the three assets under the label, those of the asked type remain in their order, a.txt
    // and b.txt, so index 1 is "b".
    EXPECT_EQ(texts.Loads<TextAsset>()->at(1)->bytes, "b");
    EXPECT_FALSE(missing.Loads<TextAsset>());
    // Asking the same loader for another type passes over the texts and finds the prefab.
    EXPECT_EQ(texts.Load<ObjectTemplate>()->name, "Hero");
    texts.Release();
    missing.Release();
    EXPECT_EQ(LiveHandles(), 0);
}

} // namespace
} // namespace nox::test
