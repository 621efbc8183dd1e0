#include "engine/motion/Register.h"

#include "engine/motion/Animator.h"
#include "engine/motion/TweenEnums.h"
#include "engine/motion/UiSkeleton.h"
#include "engine/reflect/ClassRegistry.h"

namespace nox {

// The tweens themselves are registered by the Lua host, from its own list.
void RegisterMotion(ClassRegistry& classes) {
    classes.Add<Curve, LinkBehaviour, Animator, AnimatorController, AnimationState>();
    classes.Add<UiSkeleton, SkeletonSlot>();

    AssetKinds::Instance().Add(".animator", AnimatorController::Decode);
}

} // namespace nox
