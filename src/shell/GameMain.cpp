/*
 * Publishes GameMain's members to the scripts under their C++ names and adds no behaviour of its
 * own. Creation and replacement come from SingletonBehaviour, whose OnCreate destroys the previous
 * GameMain before it stores the new one for Instance.
 */
#include "shell/GameMain.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(GameMain, "GameMain") {
    c.About("Holds the game's canvases for the scripts; the host never reads them.");
    c.StaticReadOnly("Instance", &GameMain::Instance).About("The newest GameMain; nil when there is none.");
    c.Field("bgCanvas", &GameMain::bgCanvas).About("The background canvas's object.");
    c.Field("uiCanvas", &GameMain::uiCanvas).About("The UI canvas's object.");
    c.Field("popCanvas", &GameMain::popCanvas).About("The pop-up canvas's object.");
    c.Field("eventSystem", &GameMain::eventSystem).About("The event system's object.");
    c.Field("curSceneName", &GameMain::curSceneName).About("The name of the scene, for the scripts.");
}

} // namespace nox
