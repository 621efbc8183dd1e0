/*
 * Passes one class registry through the register function of each module, so that the classes of
 * the engine and of the game layers end up in a single place.
 */
#include "app/Register.h"

#include "assets/Register.h"
#include "engine/audio/Register.h"
#include "engine/canvas/Register.h"
#include "engine/content/Register.h"
#include "engine/device/Register.h"
#include "engine/motion/Register.h"
#include "engine/physics/Register.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Register.h"
#include "engine/render/Register.h"
#include "engine/scene/Register.h"
#include "engine/web/Register.h"
#include "fx/Register.h"
#include "net/Register.h"
#include "scripting/Register.h"
#include "sdk/Register.h"
#include "shell/Register.h"
#include "ui/Register.h"
#include "util/Register.h"

namespace nox {

void RegisterEverything() {
    ClassRegistry& classes = ClassRegistry::Instance();

    // The registry goes by reference from call to call, so what one module has added is already
    // there when the next one runs.
    RegisterReflect(classes);
    RegisterScene(classes);
    RegisterWeb(classes);
    RegisterContent(classes);
    RegisterAudio(classes);
    RegisterDevice(classes);
    RegisterRender(classes);
    RegisterCanvas(classes);
    RegisterMotion(classes);
    RegisterPhysics(classes);

    // From here on come the modules outside the engine folder, which find the engine's classes
    // registered.
    RegisterShell(classes);
    RegisterScripting(classes);
    RegisterAssets(classes);
    RegisterNet(classes);
    RegisterUi(classes);
    RegisterFx(classes);
    RegisterUtil(classes);
    RegisterSdk(classes);
}

} // namespace nox
