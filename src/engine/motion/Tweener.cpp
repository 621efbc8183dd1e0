/*
 * Carries a value from the start that _range answers in Begin to its end, and passes each value in
 * between to _apply.
 */
#include "engine/motion/Tweener.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(Tweener, "Engine.Tweener") {
    c.About("A tween that moves a number, a vector or a colour from where it is when it begins to an end "
            "value; one whose object is destroyed ends quietly.");
}

NOX_DESCRIBE(Vector3Tweener, "Engine.Vector3Tweener") {
    c.About("A tweener of a 3D vector, which can be held to some of its axes.");
    c.Method("SetAxes(axes)",
             [](Vector3Tweener& self, AxisConstraint axes) -> Tween& {
                 self.axes = axes;
                 return self;
             })
        .About("Moves only the axes of the AxisConstraint, and keeps the others as they begin; answers the "
               "tween.");
}

// NaN and infinite durations count as 0, like negative ones.
Tweener::Tweener(Motion motion, float duration)
    : _range(std::move(motion.range)),
      _apply(std::make_shared<const std::function<void(Channels)>>(std::move(motion.apply))),
      _target(motion.target), _hasTarget(motion.target != nullptr),
      _duration(std::isfinite(duration) ? std::max(duration, 0.0f) : 0) {}

void Tweener::Kill() {
    Tween::Kill();
    _apply = nullptr;
}

void Tweener::Begin() {
    std::tie(_from, _to) = _range();
}

// Incremental adds the passes already done: from 0 to 10, progress 0.25 in pass 2 becomes 2.25 and
// gives 22.5, since std::lerp goes on beyond 1.
void Tweener::Show(float progress, int64_t pass) {
    if (parameters.loopType == LoopType::Incremental)
        progress += static_cast<float>(pass);
    Channels value;
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = std::lerp(_from[i], _to[i], progress);
    (*std::shared_ptr(_apply))(value);
}

// Needs the base's values first, then pins the axes left out by making their end their start. X
// and Z give 5, and 5 & 2 is 0, so y stays.
void Vector3Tweener::Begin() {
    Tweener::Begin();
    for (size_t axis = 0; axis < 3 && axes != AxisConstraint::None; ++axis) {
        if (!(static_cast<int>(axes) & 1 << axis))
            _to[axis] = _from[axis];
    }
}

} // namespace nox
