/*
 * Passes a scene's life to the Lua side and loads further scenes. OnStart sends sceneName through
 * LoadSceneLogic, and the application hooks become events on LuaManager. A load runs either as the
 * routine LoadScenes, which reports through ShowProgress on each pass, or at once through
 * ToLoadingScene. sceneOneshotData is a slot for one text between WriteSceneData and
 * ReadSceneData, and it lives in this component, not in a shared service.
 */
#include "shell/GameScene.h"

#include "engine/base/Log.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(GameScene, "GameScene") {
    c.About("Hands its scene to the scripts on its first frame, through UiManager:showScene(sceneName), and "
            "loads scenes with a progress display.");
    c.StaticReadOnly("Instance", &GameScene::Instance).About("The newest GameScene; nil when there is none.");
    c.Field("sceneName", &GameScene::sceneName)
        .About("The name that UiManager:showScene gets on the first frame.");
    c.Field("m_Slider", &GameScene::m_Slider)
        .About("The slider that shows the progress of a load; nil for none.");
    c.Field("m_precentTex", &GameScene::m_precentTex)
        .About("The label that shows the progress of a load as a percentage; nil for none.");
    c.ReadOnly("async", &GameScene::async).About("The scene load under way; nil when there is none.");
    c.Method("LoadSceneLogic(name)", &GameScene::LoadSceneLogic).About("Runs UiManager:showScene(name).");
    c.Method("LoadSceneAsync(name)", &GameScene::LoadSceneAsync)
        .About("Loads the scene of the package over the next frames, with the progress display.");
    c.Method("UpdateLoadPercentComplete(p)", &GameScene::UpdateLoadPercentComplete)
        .About("Shows the fraction p, from 0 to 1, on the slider and the label; 96% and more shows as 100%.");
    c.Method("WriteSceneData(data)", &GameScene::WriteSceneData)
        .About("Keeps the text, or nil, for ReadSceneData; it logs an error when the last is still unread. "
               "The next scene can read it only when this GameScene is kept across the change.");
    c.Method("ReadSceneData()", &GameScene::ReadSceneData)
        .About("The data that WriteSceneData kept, once; nil after.");
    c.Method("ToLoadingScene(sceneName, param)", &GameScene::ToLoadingScene, std::nullopt)
        .About("Keeps param as scene data, then loads the scene of the package here and now.");
    c.Method("OpenGm()", &GameScene::OpenGm).About("Sends the scripts the event \"show_game_debug_button\".");
}

void GameScene::LoadSceneLogic(const std::string& name) {
    Log::Info("LoadSceneLogic {}", name);
    // The name becomes part of Lua source, so ChunkText has to make it a text literal; put in
    // bare, it would be read as Lua code.
    LuaManager::Instance().DoString(fmt::format("UiManager:showScene({})", ChunkText(name)));
}

void GameScene::LoadSceneAsync(const std::string& name) {
    StartRoutine(LoadScenes(name));
}

// The name is taken by value because the routine goes on after LoadSceneAsync has returned, when a
// reference could point to a string that is gone.
Routine GameScene::LoadScenes(std::string name) {
    Log::Info("GameScene onLoadSecenes{}", name);
    // The local pointer keeps this load's state alive and in view even when a second
    // LoadSceneAsync puts another load in async.
    const std::shared_ptr<SceneLoad> load = async = SceneLoader::Instance().LoadAsync(name);
    while (!load->isDone) {
        ShowProgress(load->progress, Truncate(load->progress * 100));
        Log::Info("GameScene onLoadSecenes{}", name);
        co_await EndOfFrame();
    }
    Log::Info("GameScene onLoadDone{}", name);
    // The loop ends without showing the values that came with isDone, so they are shown here.
    ShowProgress(load->progress, Truncate(load->progress * 100));
}

void GameScene::UpdateLoadPercentComplete(float p) {
    // 0.5 gives 50%, while 0.97 gives 97 and so reads 100%; the slider still gets 0.97. LoadScenes
    // calls ShowProgress itself and so skips this rounding up.
    const int percent = Truncate(p * 100);
    ShowProgress(p, percent >= 96 ? 100 : percent);
}

void GameScene::ShowProgress(float fraction, int percent) {
    if (m_Slider)
        m_Slider->SetValue(fraction);
    if (m_precentTex)
        m_precentTex->SetText(fmt::format("{}%", percent));
}

void GameScene::WriteSceneData(std::optional<std::string> data) {
    // An unread text is only reported: the new data, or nil, replaces it all the same.
    if (sceneOneshotData)
        Log::Error("切换数据不为空，上一次切换场景的数据没有被读取");
    sceneOneshotData = std::move(data);
}

std::optional<std::string> GameScene::ReadSceneData() {
    return std::exchange(sceneOneshotData, std::nullopt);
}

void GameScene::ToLoadingScene(const std::string& name, std::optional<std::string> param) {
    // The data goes in before the load, and a call without param empties the slot.
    WriteSceneData(std::move(param));
    SceneLoader::Load(name);
}

void GameScene::OpenGm() {
    LuaManager::Instance().Emit("show_game_debug_button");
}

void GameScene::OnStart() {
    LoadSceneLogic(sceneName);
}

void GameScene::OnApplicationQuit() {
    LuaManager::Instance().Emit("evt_onApplicationQuit");
}

void GameScene::OnApplicationPause(bool isPaused) {
    LuaManager::Instance().Emit("evt_onApplicationPause", ChunkBool(isPaused));
}

void GameScene::OnApplicationFocus(bool hasFocus) {
    LuaManager::Instance().Emit("evt_onApplicationFocus", ChunkBool(hasFocus));
}

} // namespace nox
