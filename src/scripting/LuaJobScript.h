#pragma once

#include "scripting/LuaWorker.h"

namespace nox {

/// Starts a tick of its worker state in each frame that finds the last one finished.
class LuaJobScript : public LuaWorker {
    NOX_CLASS(LuaJobScript, LuaWorker);

public:
    /// Replaces a chunk that has not run yet.
    void LuaDoString(std::string val) override { evalString = std::move(val); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Counts from 1 over the application's components of this class.
    int luaMgrId = 0;
    bool isRunJob = false;
    std::string evalString;
};

} // namespace nox
