/*
 * Drives a worker Lua state from the frame loop. OnUpdate touches that state only after finding
 * its thread idle, then signals the thread to start the next tick.
 */
#include "scripting/LuaJobScript.h"

#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {
namespace {

struct JobCounter {
    int _mgrId = 0;
};

} // namespace

NOX_DESCRIBE(LuaJobScript, "LuaJobScript") {
    c.About("Ticks a worker Lua state of its own on another thread, starting a tick in each frame that finds "
            "the last one finished; a tick's result chunk in the worker's global LuaJobResult runs in the "
            "main state.");
    c.ReadOnly("luaMgrId", &LuaJobScript::luaMgrId)
        .About("Its number among the application's LuaJobScripts, counted from 1.");
}

void LuaJobScript::OnCreate() {
    luaMgrId = ++Service<JobCounter>()._mgrId;
    mgr = LuaManager::NewManager();
    StartThread();
    mgr->InitLuaEnvWithName(luaMainName);
}

void LuaJobScript::OnUpdate() {
    if (th && !std::exchange(isRunJob, true)) {
        // A waiting chunk takes the turn of the result, and is cleared as it is taken, so it runs
        // once.
        if (evalString.empty())
            RunResult(TakeResult());
        else
            mgr->DoString(std::exchange(evalString, {}));
        // Tested again, in case the Lua code just run has ended the thread.
        if (th)
            th->Signal();
    }
    isRunJob = th && !th->IsIdle();
}

} // namespace nox
