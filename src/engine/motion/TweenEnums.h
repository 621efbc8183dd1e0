#pragma once

#include "engine/reflect/Described.h"

namespace nox {

enum class LoopType {
    Restart,
    /// Every second pass runs backward.
    Yoyo,
    /// Each pass goes on from where the last ended. A sequence restarts instead.
    Incremental,
};

/// What a tween does while its linked object is inactive. Each ends it when the object is destroyed.
enum class LinkBehaviour { KillOnDestroy, KillOnDisable, PauseOnDisable, CompleteOnDisable };

/// The axes that a tween of a vector moves; flags.
enum class AxisConstraint { None = 0, X = 1, Y = 2, Z = 4 };

enum class RotateMode {
    /// The short way round to the angles.
    Shortest,
    /// By the angles, however many turns they make.
    By,
};

enum class TweenType { Tweener, Sequence, Callback };

// Scripts can name the values of these, but nothing acts on them.
enum class AutoPlay {};
enum class LogBehaviour {};
enum class PathMode {};
enum class PathType {};
enum class ScrambleMode {};
enum class UpdateType {};

NOX_DESCRIBED(LoopType);
NOX_DESCRIBED(LinkBehaviour);
NOX_DESCRIBED(AxisConstraint);
NOX_DESCRIBED(RotateMode);
NOX_DESCRIBED(TweenType);
NOX_DESCRIBED(AutoPlay);
NOX_DESCRIBED(LogBehaviour);
NOX_DESCRIBED(PathMode);
NOX_DESCRIBED(PathType);
NOX_DESCRIBED(ScrambleMode);
NOX_DESCRIBED(UpdateType);

} // namespace nox
