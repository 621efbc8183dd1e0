/*
 * Trades work between the main thread and a worker's Lua state once per frame, when the worker is
 * idle. An exchange either runs one queued chunk or collects a result, then signals the next tick.
 * The result runs in the main state after that signal, so it may overlap with the tick.
 */
#include "scripting/LuaThreadScript.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {
namespace {

constexpr double START_DELAY = 1;
constexpr double WATCHDOG_TIME = 20;

} // namespace

NOX_DESCRIBE(LuaThreadScript, "LuaThreadScript") {
    c.About(
        "Ticks a worker Lua state of its own on another thread in lock-step with the frames, from a "
        "second after its first frame, and logs a tick that has not ended after 20 seconds of game time.");
    c.Method("StartJob()", &LuaThreadScript::StartJob)
        .About("Lets the ticks begin without waiting out the second.");
}

void LuaThreadScript::LuaDoString(std::string val) {
    if (!evalStrings.empty())
        Log::Info("[LuaThreadScript] run script mult");
    evalStrings.push_back(std::move(val));
}

void LuaThreadScript::OnStart() {
    mgr = LuaManager::NewManager();
    mgr->InitLuaEnvWithName(luaMainName);
    StartThread([] { Log::Info("[LuaThreadScript] Thread stop!"); });
    _startTime = Time::Now() + START_DELAY;
}

void LuaThreadScript::OnUpdate() {
    if (!th)
        return;
    // HandOff finishes with the members before RunResult starts, and nothing is touched
    // afterwards, because the result may destroy this component.
    if (Time::Now() >= _startTime && th->IsIdle())
        return RunResult(HandOff());
    idleDt += Time::Delta();
    if (idleDt >= WATCHDOG_TIME) {
        // Starting again from zero repeats the message after another 20 seconds, not in each
        // frame.
        idleDt = 0;
        Log::Info("[LuaThreadScript] thread loop idle too long, maybe locked!!");
    }
}

std::string LuaThreadScript::HandOff() {
    std::string resultString;
    if (!evalStrings.empty() && _isInIdle) {
        const std::string chunk = std::move(evalStrings.front());
        evalStrings.pop_front();
        // Cleared before the chunk runs; a later exchange sets it again on finding a result that
        // is not empty, and then the next chunk may go.
        _isInIdle = false;
        mgr->DoString(chunk);
    } else {
        resultString = TakeResult();
        _isInIdle |= !resultString.empty();
    }
    idleDt = 0;
    // Must follow all use of mgr above, since the worker owns the state from here until it is idle
    // again.
    th->Signal();
    return resultString;
}

void LuaThreadScript::OnDestroy() {
    // The last tick, unless one is running.
    if (th && th->IsIdle())
        th->Signal();
    // Comes last because it lets go of th, which the signal needs.
    LuaWorker::OnDestroy();
}

} // namespace nox
