#pragma once

#include "scripting/LuaWorker.h"

#include <deque>

namespace nox {

/// Ticks its worker state in lock-step with the frames, from a second after its first frame, and reports a
/// tick that does not end.
class LuaThreadScript : public LuaWorker {
    NOX_CLASS(LuaThreadScript, LuaWorker);

public:
    /// Queues the chunk. After one has run, the next waits until the worker has reported a result.
    void LuaDoString(std::string val) override;

    /// Lets the ticks begin without waiting out the second.
    void StartJob() { _startTime = 0; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Answers the worker's result, if it has one.
    std::string HandOff();

    std::deque<std::string> evalStrings;
    double _startTime = 0;
    double idleDt = 0;
    bool _isInIdle = true;
};

} // namespace nox
