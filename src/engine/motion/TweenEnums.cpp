#include "engine/motion/TweenEnums.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(LoopType, "Engine.LoopType") {
    c.Enumerators({"Restart", "Yoyo", "Incremental"});
}

NOX_DESCRIBE(LinkBehaviour, "Engine.LinkBehaviour") {
    c.Enumerators({"KillOnDestroy", "KillOnDisable", "PauseOnDisable", "CompleteOnDisable"});
}

NOX_DESCRIBE(AxisConstraint, "Engine.AxisConstraint") {
    c.Enumerators({"None", "X", "Y"});
    c.Enumerator("Z", AxisConstraint::Z);
}

NOX_DESCRIBE(RotateMode, "Engine.RotateMode") {
    c.Enumerators({"Shortest", "By"});
}

NOX_DESCRIBE(TweenType, "Engine.TweenType") {
    c.Enumerators({"Tweener", "Sequence", "Callback"});
}

NOX_DESCRIBE(AutoPlay, "Engine.AutoPlay") {
    c.Enumerators({"None", "Sequences", "Tweeners", "All"});
}

NOX_DESCRIBE(LogBehaviour, "Engine.LogBehaviour") {
    c.Enumerators({"Default", "Verbose", "ErrorsOnly"});
}

NOX_DESCRIBE(PathMode, "Engine.PathMode") {
    c.Enumerators({"None", "Spatial", "TopDown", "SideOn"});
}

NOX_DESCRIBE(PathType, "Engine.PathType") {
    c.Enumerators({"Linear", "Spline", "Bezier"});
}

NOX_DESCRIBE(ScrambleMode, "Engine.ScrambleMode") {
    c.Enumerators({"None", "All", "Upper", "Lower", "Digits"});
}

NOX_DESCRIBE(UpdateType, "Engine.UpdateType") {
    c.Enumerators({"Normal", "Late", "Fixed", "Manual"});
}

} // namespace nox
