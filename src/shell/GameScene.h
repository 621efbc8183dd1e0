#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/content/SceneLoader.h"
#include "shell/SingletonBehaviour.h"

#include <optional>
#include <string>

namespace nox {

/// A scene's controller: hands the scene to Lua on its first frame, loads the next, and tells the scripts
/// when the application pauses, gains or loses focus, or quits.
class GameScene : public SingletonBehaviour<GameScene> {
    NOX_CLASS(GameScene, Component);

public:
    std::string sceneName;
    /// The progress display. Either may be left unset.
    Handle<Slider> m_Slider;
    Handle<Label> m_precentTex;

    void LoadSceneLogic(const std::string& name);

    void LoadSceneAsync(const std::string& name);
    /// Like any routine it ends with its host, which the load destroys unless that is kept across scenes.
    Routine LoadScenes(std::string name);
    /// Shows a fraction. From 96% on the text says 100%.
    void UpdateLoadPercentComplete(float p);

    /// Data for the next scene, which is readable there only if this component is kept across the change.
    void WriteSceneData(std::optional<std::string> data);
    /// Answers the data once.
    std::optional<std::string> ReadSceneData();
    void ToLoadingScene(const std::string& name, std::optional<std::string> param = std::nullopt);

    void OpenGm();

private:
    void OnStart() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;

    void ShowProgress(float fraction, int percent);

    std::shared_ptr<SceneLoad> async;
    std::optional<std::string> sceneOneshotData;
};

} // namespace nox
