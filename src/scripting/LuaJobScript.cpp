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
    c.ReadOnly("luaMgrId", &LuaJobScript::luaMgrId);
}

void LuaJobScript::OnCreate() {
    luaMgrId = ++Service<JobCounter>()._mgrId;
    mgr = LuaManager::NewManager();
    StartThread();
    mgr->InitLuaEnvWithName(luaMainName);
}

void LuaJobScript::OnUpdate() {
    if (th && !std::exchange(isRunJob, true)) {
        if (evalString.empty())
            RunResult(TakeResult());
        else
            mgr->DoString(std::exchange(evalString, {}));
        if (th)
            th->Signal();
    }
    isRunJob = th && !th->IsIdle();
}

} // namespace nox
