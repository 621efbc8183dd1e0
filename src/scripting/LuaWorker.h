#pragma once

#include "engine/scene/Component.h"
#include "scripting/WorkerThread.h"

#include <memory>
#include <optional>
#include <string>

namespace nox {

class LuaManager;

/// What the two components that tick a Lua state of their own off the main thread have in common. The worker
/// answers by leaving a chunk for the main state in its global `LuaJobResult`.
class LuaWorker : public Component {
    NOX_CLASS(LuaWorker, Component);

public:
    std::string luaMainName = "Assets.editor_level.src.EditMain";

    /// Hands the worker state a chunk, to run between two ticks.
    virtual void LuaDoString(std::string val) = 0;

protected:
    /// Every tick gets the frame time of this moment; the editor's scripts count on a constant step.
    void StartThread(std::function<void()> onStop = {});
    /// Only while the thread is idle. Empty when there is none.
    std::string TakeResult();
    /// It may destroy this component.
    void RunResult(const std::string& chunk);

    void OnDestroy() override;

    std::shared_ptr<LuaManager> mgr;
    std::optional<WorkerThread> th;
};

} // namespace nox
