#include "shell/ScheduleManager.h"

#include "assets/ResManager.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"
#include "shell/FirstInstance.h"

namespace nox {
namespace {

Routine CallLater(ScheduleManager::Callback cb, float delay) {
    co_await WaitSeconds(delay);
    cb();
}

} // namespace

NOX_DESCRIBE(ScheduleManager, "ScheduleManager") {
    c.About("Runs the per-frame calls into Lua and the delayed calls; it lasts across scene loads.");
    c.StaticReadOnly("Instance", &FirstInstance<ScheduleManager>::Find)
        .About("The first ScheduleManager; nil when there is none.");
    c.Method("Once(cb, delay)", &ScheduleManager::Once)
        .About("Calls cb, with no arguments, once after delay seconds of game time; it cannot be cancelled.");
}

ScheduleManager& ScheduleManager::Instance() {
    return FirstInstance<ScheduleManager>::Get();
}

void ScheduleManager::Once(Callback cb, float delay) {
    StartRoutine(CallLater(std::move(cb), delay));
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
