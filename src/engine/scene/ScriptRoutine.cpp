/*
 * Lets a script start a routine that the host made: the StartRoutine extension passes it to
 * StartOn, which gives it away to the component.
 */
#include "engine/scene/ScriptRoutine.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(ScriptRoutine, "Engine.Routine") {
    c.About("A routine that the host hands a script, which starts it on a component.");
    c.Extension("StartRoutine(routine)",
                [](Component& host, ScriptRoutine& routine) { routine.StartOn(host); })
        .About("Starts the routine on this component, which runs its first step at once; it ends when the "
               "component is destroyed or its object goes inactive. A routine starts once: the second start "
               "is an error.");
}

void ScriptRoutine::StartOn(Component& host) {
    if (!_routine)
        throw Error("the routine has been started already");
    Routine routine = std::move(*_routine);
    // A moved-from optional still holds a value, so only the reset makes the check above refuse a
    // second start. It comes before StartRoutine, whose first step runs at once and could lead
    // back here.
    _routine.reset();
    host.StartRoutine(std::move(routine));
}

} // namespace nox
