#include "shell/GameMain.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(GameMain, "GameMain") {
    c.StaticReadOnly("Instance", &GameMain::Instance);
    c.Field("bgCanvas", &GameMain::bgCanvas);
    c.Field("uiCanvas", &GameMain::uiCanvas);
    c.Field("popCanvas", &GameMain::popCanvas);
    c.Field("eventSystem", &GameMain::eventSystem);
    c.Field("curSceneName", &GameMain::curSceneName);
}

} // namespace nox
