#include "fx/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "fx/BezierAction.h"
#include "fx/MoveAction.h"
#include "fx/TweenHelper.h"

namespace nox {

void RegisterFx(ClassRegistry& classes) {
    classes.Add<BezierAction, BezierLine, EaseAction, MoveAction, TweenHelper>();
}

} // namespace nox
