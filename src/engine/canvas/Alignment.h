#pragma once

#include "engine/base/Maths.h"
#include "engine/reflect/Described.h"

namespace nox {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
NOX_DESCRIBED(Alignment);

/// The share of the spare room that goes to the left and above.
Vector2 SharesOf(Alignment alignment);

} // namespace nox
