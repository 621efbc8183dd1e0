/*
 * Gathers the class descriptions of the tween types, which RegisterScripting then adds one by one.
 */
#include "scripting/TweenLuaCall.h"

#include "engine/motion/TweenScripting.h"
#include "engine/motion/Tweens.h"
#include "engine/reflect/MathsTypes.h"

namespace nox {
namespace {

template <class... Types>
std::vector<const Class*> ClassesOf() {
    // The pack expands to one address for each type, in the order written. The vector owns none of
    // the classes.
    return {&ClassOf<Types>()...};
}

} // namespace

std::vector<const Class*> TweenLuaCall::typeList() {
    return ClassesOf<Tweens, VirtualTween, EaseFactory, Tween, Tweener, Sequence, TweenParameters,
                     SequenceElement, Vector3Tweener, TweenCallback, TweenControls, TweenSettings,
                     TweenShortcuts, AutoPlay, AxisConstraint, Ease, LogBehaviour, LoopType, PathMode,
                     PathType, RotateMode, ScrambleMode, TweenType, UpdateType>();
}

} // namespace nox
