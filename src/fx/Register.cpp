/*
 * Enters the effect components, their helpers and the enums and data types they use into a
 * ClassRegistry, in one call.
 */
#include "fx/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "fx/AnimatorManager.h"
#include "fx/BezierAction.h"
#include "fx/CurvedText.h"
#include "fx/DynamicLightningBoltItem.h"
#include "fx/MirrorImage.h"
#include "fx/MoveAction.h"
#include "fx/RenderGoInUISys.h"
#include "fx/SkeletonHelper.h"
#include "fx/Text2DOutlineM.h"
#include "fx/TweenHelper.h"

namespace nox {

void RegisterFx(ClassRegistry& classes) {
    classes.Add<BezierAction, BezierLine, EaseAction, MoveAction, TweenHelper>();
    classes.Add<AnimatorManager, SkeletonHelper, DynamicLightningBoltItem, LightningCellMode>();
    // The element and its data type come in through RenderGoInUISys.h, so they have no include of
    // their own above.
    classes.Add<RenderGoInUISys, RenderGoInUIElement, RenderGoInUIElementData>();
    classes.Add<Text2DOutlineM, CurvedText, MirrorImage, MirrorDir>();
}

} // namespace nox
