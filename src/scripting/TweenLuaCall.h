#pragma once

#include "engine/reflect/Described.h"

#include <vector>

namespace nox {

struct TweenLuaCall {
    /// The tween types that scripts get.
    static std::vector<const Class*> typeList();
};

} // namespace nox
