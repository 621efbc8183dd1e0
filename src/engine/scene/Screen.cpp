#include "engine/scene/Screen.h"

#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(Screen, "Engine.Screen") {
    c.StaticReadOnly("width", [] { return Screen::Instance().width; });
    c.StaticReadOnly("height", [] { return Screen::Instance().height; });
}

Screen& Screen::Instance() {
    return Service<Screen>();
}

} // namespace nox
