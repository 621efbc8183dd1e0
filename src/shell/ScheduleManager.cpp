/*
 * Drives the Lua state and the asset loader from the frame hooks, and runs delayed calls as
 * routines. The first component claims the place in OnCreate; C++ callers of Instance get an error
 * before that, while scripts read nil. Once checks the number of waiting calls, then starts
 * CallLater, which keeps that number.
 */
#include "shell/ScheduleManager.h"

#include "assets/ResManager.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"
#include "shell/FirstInstance.h"

namespace nox {

NOX_DESCRIBE(ScheduleManager, "ScheduleManager") {
    c.About("Runs the per-frame calls into Lua and the delayed calls; it lasts across scene loads.");
    c.StaticReadOnly("Instance", &FirstInstance<ScheduleManager>::Find)
        .About("The first ScheduleManager; nil when there is none.");
    c.Method("Once(cb, delay)", &ScheduleManager::Once)
        .About("Calls cb, with no arguments, once after delay seconds of game time; it cannot be cancelled. "
               "An error when 10000 such calls have not yet ended.");
}

ScheduleManager& ScheduleManager::Instance() {
    return FirstInstance<ScheduleManager>::Get();
}

Routine ScheduleManager::CallLater(Callback cb, float delay, std::shared_ptr<size_t> waiting) {
    ++*waiting;
    // The count drops when the routine's frame goes, whether the call ran or the wait was cut
    // short. The captured pointer keeps the counter alive for that moment.
    const ScopeExit ended([waiting] { --*waiting; });
    co_await WaitSeconds(delay);
    // A script that schedules calls which fail would otherwise fill the log with one line each.
    Guarded(cb);
}

void ScheduleManager::Once(Callback cb, float delay) {
    // With 9999 calls waiting one more is taken; with 10000 it throws and starts nothing.
    if (*_waiting >= MOST_DELAYED_CALLS)
        throw Error("{} delayed calls have not ended, and Once takes no more", MOST_DELAYED_CALLS);
    StartRoutine(CallLater(std::move(cb), delay, _waiting));
}

void ScheduleManager::OnCreate() {
    FirstInstance<ScheduleManager>::Claim(*this);
}

void ScheduleManager::OnUpdate() {
    LuaManager::Instance().Update(Time::Delta());
    ResManager::Instance().Update();
}

void ScheduleManager::OnFixedStep() {
    LuaManager::Instance().FixedUpdate();
}

} // namespace nox
