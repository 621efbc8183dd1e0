#pragma once

#include "shell/SingletonBehaviour.h"

#include <string>

namespace nox {

/// Holds the first scene's canvases for the scripts. The host never reads them.
class GameMain : public SingletonBehaviour<GameMain> {
    NOX_CLASS(GameMain, Component);

public:
    Handle<SceneObject> bgCanvas;
    Handle<SceneObject> uiCanvas;
    Handle<SceneObject> popCanvas;
    Handle<SceneObject> eventSystem;
    std::string curSceneName;
};

} // namespace nox
