#pragma once

#include "engine/reflect/Described.h"

namespace nox {

/// Static functions with which scripts set up tweens and sequences. It has no members in C++.
struct TweenHelper {};

NOX_DESCRIBED(TweenHelper);

} // namespace nox
