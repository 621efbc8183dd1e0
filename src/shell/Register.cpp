/*
 * Adds the shell's described types to the registry it is given: first the components and
 * UiManager, then the static helpers and an enumeration.
 */
#include "shell/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "shell/FileUtils.h"
#include "shell/GameMain.h"
#include "shell/GameScene.h"
#include "shell/HeroPool.h"
#include "shell/NLog.h"
#include "shell/ScheduleManager.h"
#include "shell/UiManager.h"

namespace nox {

void RegisterShell(ClassRegistry& classes) {
    classes.Add<ScheduleManager, GameMain, GameScene, HeroPool, UiManager>();
    classes.Add<NLog, ColorType, FileUtils>();
}

} // namespace nox
