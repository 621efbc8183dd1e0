#include "scripting/LuaWorker.h"

#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {

NOX_DESCRIBE(LuaWorker, "LuaWorker") {
    c.About("The base of the components that tick a Lua state of their own on another thread.");
    c.Field("luaMainName", &LuaWorker::luaMainName).About("The module that the worker state requires first.");
    c.Method("LuaDoString(val)", &LuaWorker::LuaDoString)
        .About("Hands the worker state a chunk of Lua source, to run between two ticks.");
}

void LuaWorker::StartThread(std::function<void()> onStop) {
    // The first scene starts before any frame has been timed.
    const float deltaTime = Time::FrameCount() > 0 ? Time::Delta() : Time::FIXED_DELTA;
    try {
        th.emplace([host = mgr, deltaTime] { host->Update(deltaTime); }, std::move(onStop));
    } catch (const Error& error) {
        // A worker without a thread does nothing, and needs no state.
        mgr.reset();
        throw Error("{} on {}: its thread cannot start: {}", GetClass().Name(), GetSceneObject().Path(),
                    error.what());
    }
}

std::string LuaWorker::TakeResult() {
    const LuaTable globals = mgr->GetTable("_G");
    std::string result = globals.Get<std::string>("LuaJobResult");
    if (!result.empty())
        globals.Set("LuaJobResult", "");
    return result;
}

void LuaWorker::RunResult(const std::string& chunk) {
    if (chunk.empty())
        return;
    LuaManager& main = LuaManager::Instance();
    main.GetTable("ObjectPool").Set("curObj", GetSceneObject());
    main.DoString(chunk);
}

void LuaWorker::OnDestroy() {
    // In this order the thread has the last hold on the state, and closes it without stalling a frame.
    mgr.reset();
    th.reset();
}

} // namespace nox
