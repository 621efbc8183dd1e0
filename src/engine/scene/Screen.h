#pragma once

#include "engine/reflect/Described.h"

namespace nox {

/// What the game is drawn on, in pixels. Main thread only.
struct Screen {
    static Screen& Instance();

    int width = 0;
    int height = 0;
};

NOX_DESCRIBED(Screen);

} // namespace nox
