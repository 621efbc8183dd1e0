#pragma once

#include "engine/reflect/Described.h"

// The rest of what scripts see of tweens. These classes have no members in C++.

namespace nox {

/// Tweens of values that belong to no object.
struct VirtualTween {};
/// Eases that are not among the published curves.
struct EaseFactory {};
/// Methods of every tween that drive it.
struct TweenControls {};
/// Methods of every tween that set it up. Each answers the tween, so that they chain.
struct TweenSettings {};
/// Methods of transforms and other components that start a tween of them.
struct TweenShortcuts {};

NOX_DESCRIBED(VirtualTween);
NOX_DESCRIBED(EaseFactory);
NOX_DESCRIBED(TweenControls);
NOX_DESCRIBED(TweenSettings);
NOX_DESCRIBED(TweenShortcuts);

} // namespace nox
