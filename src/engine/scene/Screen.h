#pragma once

#include "engine/base/Maths.h"
#include "engine/reflect/Described.h"

namespace nox {

/// What the game is drawn on, in pixels from its bottom-left corner. Main thread only.
struct Screen {
    static Screen& Instance();

    Vector2 Size() const { return {width, height}; }

    int width = 0;
    int height = 0;
};

NOX_DESCRIBED(Screen);

} // namespace nox
