/*
 * Publishes the size of the one Screen service as read-only statics; each getter asks the service
 * again, so a changed size shows at once.
 */
#include "engine/scene/Screen.h"

#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(Screen, "Engine.Screen") {
    c.About("What the game is drawn on.");
    c.StaticReadOnly("width", [] { return Screen::Instance().width; }).About("Its width, in pixels.");
    c.StaticReadOnly("height", [] { return Screen::Instance().height; }).About("Its height, in pixels.");
}

Screen& Screen::Instance() {
    return Service<Screen>();
}

} // namespace nox
