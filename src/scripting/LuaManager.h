#pragma once

#include "engine/base/Text.h"
#include "engine/lua/Callback.h"
#include "engine/reflect/LuaEnvironment.h"
#include "engine/reflect/MathsTypes.h"
#include "engine/scene/SceneObject.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace nox {

using StringIntParam = Callback<int(std::string_view, int)>;
using FloatParam = Callback<int(float)>;
using StringParam = Callback<int(std::string_view)>;

/// Hosts a Lua environment. `Instance` is the main host, in whose state the game's scripts run, and is for
/// the main thread only.
///
/// An error is *contained* when it goes to the scripts' `__G__TRACKBACK__` and to the log, and the caller
/// carries on.
class LuaManager : public Object {
    NOX_CLASS(LuaManager, Object);

public:
    static LuaManager& Instance();

    /// The main host's environment; null before it has started.
    static LuaEnvironment* luaEnv() { return Instance()._luaEnv.get(); }
    /// A separate host with nothing started, for a worker state.
    static std::shared_ptr<LuaManager> NewManager();

    /// The start hook.
    static void start() { Instance().InitLuaEnv(); }

    /// Creates the environment, unless there is one.
    void init();
    /// Has the scripts unload themselves, then requires `main` again, in the same environment.
    void InitLuaEnv();
    /// Requires `main` in a new environment. A script of the old one may call it.
    void ReInitLuaEnv();
    void InitHotFixLua();
    /// Creates a worker's environment, which another thread may use: its modules are plain files, and its
    /// `Host` holds only what is safe there.
    void initAtJob();
    /// `initAtJob`, then requires the module. Nothing happens on a host that has started.
    void InitLuaEnvWithName(std::string_view name);
    /// Forgets the cached tables and functions.
    void Clear();
    /// Disposes the environment. References into it turn inert.
    void Stop();

    /// The most bytes that its Lua state may take; it counts when the state is made. A worker host begins
    /// with the main host's.
    size_t memoryLimit = LuaState::DEFAULT_MEMORY_LIMIT;

    /// For chunks whose errors are not to be contained. Throws before the host has started.
    LuaEnvironment& Environment() const;

    /// The chunk channel: runs a chunk and contains its errors. It does nothing before the main host has
    /// started. Put texts into a chunk with `ChunkText`.
    void DoString(std::string_view chunk, const std::string& chunkName = "chunk", const LuaTable& env = {});
    /// Sends the scripts an event through `nox.emit`. `argument` is Lua source, or empty for none.
    void Emit(std::string_view event, std::string_view argument = {});
    /// What `Emit` runs: "nox.emit('evt_onApplicationQuit')", "nox.emit('evt_onApplicationPause',true)".
    static std::string EventChunk(std::string_view event, std::string_view argument = {});
    /// Requires a module. Errors reach the caller.
    void DoFile(std::string_view name);
    /// A global table, as it was when first asked for; nil when there is none.
    LuaTable GetTable(std::string_view name);
    void AddSearchPath(std::string_view path);

    void Update(float dt);
    void FixedUpdate();

    /// Runs the housekeeping step now. It is not a garbage collection.
    static void GC();
    /// In seconds of game time; 0 or less turns the timed housekeeping step off.
    static void SetGCInterval(float dt);

    /// The text of a text asset, or empty.
    std::string LoadFileData(const std::string& key);
    static void LoadScene(const std::string& name);
    static void LoadSceneAsync(const std::string& name);

    // The call bridge: each writes into the scripts' table `ObjectPool` or `UiManager`, then makes one call,
    // whose errors are contained. Without that table, or without the dispatcher, nothing happens.

    /// Calls the method `name` of `ObjectPool`.
    void CallLuaFunc(std::string_view name, SceneObject* obj);
    void CallLuaFuncString(std::string_view name, std::string_view param, SceneObject* obj);
    /// Calls `nox.invokePool`. With a null `obj`, the call is about the same object as the last.
    void InvokeLuaFunc(std::string_view name, int argCount, SceneObject* obj);
    /// Calls `nox.invokeUi`, likewise.
    void InvokeUiFunc(std::string_view name, SceneObject* obj);

    /// Writes the argument slot `index` of `ObjectPool`.
    template <class T>
    void PushLuaArg(T&& o, int index) {
        if (const LuaTable pool = GetTable("ObjectPool"))
            pool.Set(ArgName(index), o);
    }

private:
    static std::string ArgName(int index);

    void Start(const ClassRegistry& classes, LuaLoader loader);
    std::optional<LuaModule> LoadScript(const std::string& moduleName) const;
    void CallPoolMethod(std::string_view name, std::string_view arguments, SceneObject* obj);

    template <class Function>
    const Function& Fetch(Function& cached, std::string_view name);
    template <class Call>
    void Contain(const Call& call, const std::string& chunkName = "chunk", const LuaTable& env = {});
    void CallEveryFrame(const FloatParam& function, float dt);
    void RunErrorHandler(std::string_view errorText, const std::string& chunkName, const LuaTable& env) const;

    using Flag = std::shared_ptr<std::atomic<bool>>;

    const Flag _init = std::make_shared<std::atomic<bool>>();
    /// A worker reads it from its own thread, and one that hangs even after the main host has ended.
    Flag _mainInit = _init;
    bool _isInJob = false;
    std::unique_ptr<LuaEnvironment> _luaEnv;
    TextMap<LuaTable> _luaTables;
    std::vector<std::string> searchPaths;
    StringIntParam invokeFunc;
    FloatParam updateFunc;
    FloatParam fixedUpdateFunc;
    StringParam invokeUi;
    std::string updateErrorStr;
};

} // namespace nox
