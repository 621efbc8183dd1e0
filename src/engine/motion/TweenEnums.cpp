/*
 * Describes the tween enums to the class registry, with the names and help text that scripts see.
 * The lists give names without values, so their order has to follow that of the enums.
 */
#include "engine/motion/TweenEnums.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

// Tween itself treats only Yoyo apart. Restart and Incremental differ in what a derived class does
// with the pass number given to Show.
NOX_DESCRIBE(LoopType, "Engine.LoopType") {
    c.About("How a tween's pass follows the one before: Restart from the start, Yoyo backward every second "
            "pass, or Incremental on from where the last ended (a sequence restarts instead).");
    c.Enumerators({"Restart", "Yoyo", "Incremental"});
}

// Tween::SetLink checks its argument against the first and last of these, so a new value at either
// end needs that check changed as well.
NOX_DESCRIBE(LinkBehaviour, "Engine.LinkBehaviour") {
    c.About(
        "What a tween does while its linked object is inactive; each kills it when the object is destroyed.");
    c.Enumerators({"KillOnDestroy", "KillOnDisable", "PauseOnDisable", "CompleteOnDisable"});
}

// Z is given with its value because these are flags: after 0, 1 and 2, the next number in line
// would be 3, which is X and Y together.
NOX_DESCRIBE(AxisConstraint, "Engine.AxisConstraint") {
    c.About("The axes that a tween of a vector moves, as flags; None moves all three.");
    c.Enumerators({"None", "X", "Y"});
    c.Enumerator("Z", AxisConstraint::Z);
}

NOX_DESCRIBE(RotateMode, "Engine.RotateMode") {
    c.About("How a rotation tween turns: Shortest takes the short way round to the angles, By turns by them, "
            "however many turns they make.");
    c.Enumerators({"Shortest", "By"});
}

// TweenCallback and Sequence each answer their own value here from Type.
NOX_DESCRIBE(TweenType, "Engine.TweenType") {
    c.About("What a sequence element is.");
    c.Enumerators({"Tweener", "Sequence", "Callback"});
}

// A tween starts out unpaused, whichever of these a script names.
NOX_DESCRIBE(AutoPlay, "Engine.AutoPlay") {
    c.About("Which new tweens would play at once; scripts can name its values, but nothing acts on them.");
    c.Enumerators({"None", "Sequences", "Tweeners", "All"});
}

NOX_DESCRIBE(LogBehaviour, "Engine.LogBehaviour") {
    c.About("How much the tweens would log; scripts can name its values, but nothing acts on them.");
    c.Enumerators({"Default", "Verbose", "ErrorsOnly"});
}

NOX_DESCRIBE(PathMode, "Engine.PathMode") {
    c.About("How a tween along a path would face; there are no such tweens, and nothing acts on its values.");
    c.Enumerators({"None", "Spatial", "TopDown", "SideOn"});
}

NOX_DESCRIBE(PathType, "Engine.PathType") {
    c.About("The line that a tween along a path would take between its points; there are no such tweens, and "
            "nothing acts on its values.");
    c.Enumerators({"Linear", "Spline", "Bezier"});
}

NOX_DESCRIBE(ScrambleMode, "Engine.ScrambleMode") {
    c.About(
        "Which characters a text tween would scramble with; there are no such tweens, and nothing acts on "
        "its values.");
    c.Enumerators({"None", "All", "Upper", "Lower", "Digits"});
}

// Whether a tween follows scaled or real time is set by TweenParameters::isUnscaled, not here.
NOX_DESCRIBE(UpdateType, "Engine.UpdateType") {
    c.About(
        "In which part of the frame a tween would move; every tween moves in the same part, and nothing acts "
        "on its values.");
    c.Enumerators({"Normal", "Late", "Fixed", "Manual"});
}

} // namespace nox
