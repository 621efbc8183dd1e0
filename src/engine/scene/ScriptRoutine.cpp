#include "engine/scene/ScriptRoutine.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(ScriptRoutine, "Engine.Routine") {
    c.Extension("StartRoutine(routine)",
                [](Component& host, ScriptRoutine& routine) { routine.StartOn(host); });
}

void ScriptRoutine::StartOn(Component& host) {
    if (!_routine)
        throw Error("the routine has been started already");
    Routine routine = std::move(*_routine);
    _routine.reset();
    host.StartRoutine(std::move(routine));
}

} // namespace nox
