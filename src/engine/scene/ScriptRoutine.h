#pragma once

#include "engine/scene/Component.h"

namespace nox {

/// A routine in the hands of a script, which starts it with `component:StartRoutine(routine)`.
class ScriptRoutine : public Object {
    NOX_CLASS(ScriptRoutine, Object);

public:
    explicit ScriptRoutine(Routine routine) : _routine(std::move(routine)) {}

    /// Throws the second time.
    void StartOn(Component& host);

private:
    std::optional<Routine> _routine;
};

} // namespace nox
