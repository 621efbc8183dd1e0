#pragma once

#include "engine/base/Error.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace nox {

class LuaTable;

/// An error that came out of Lua. Its message ends with the traceback. `Text()` is the message exactly, zero
/// bytes and all.
class ScriptError : public Error {
public:
    explicit ScriptError(std::string text);

    const std::string& Text() const { return *_text; }

private:
    // Shared, so that copying the error cannot throw.
    std::shared_ptr<const std::string> _text;
};

struct LuaModule {
    /// What error messages call the module.
    std::string fileName;
    std::string source;
};

/// Answers `require`: the module of that name, or none when this loader does not have it.
using LuaLoader = std::function<std::optional<LuaModule>(const std::string& moduleName)>;

/// One Lua state with the standard libraries. References share this object, so it outlives the state
/// itself, which `Dispose` closes. One thread uses it at a time. Make it with `std::make_shared`.
class LuaState : public std::enable_shared_from_this<LuaState> {
public:
    static constexpr size_t DEFAULT_MEMORY_LIMIT = size_t{256} << 20;

    /// Past `memoryLimit` bytes, an allocation fails as Lua's "not enough memory", a script error in the
    /// script that asked.
    explicit LuaState(size_t memoryLimit = DEFAULT_MEMORY_LIMIT);
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    /// The state that a Lua thread belongs to.
    static LuaState& Of(lua_State* L);

    /// For a quit that cannot wait for a script to return: makes what runs on the main Lua thread of each
    /// open state fail at its next step with the script error "the game is quitting". Any thread may call it.
    /// It does not reach a script in a coroutine, or in a long call into the host.
    static void InterruptAll();

    /// Makes every reference inert at once, and closes the state as soon as no call is running in it.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

    /// Compiles and runs source text, with `globals` as its global table when that is set.
    void Execute(std::string_view source, const std::string& chunkName, const LuaTable& globals);

    /// Throws when the module does not compile. It runs nothing.
    void CheckSyntax(const LuaModule& module);

    LuaTable Globals();

    /// `require` asks the loaders in the order they were added. It searches no folders of its own.
    void AddLoader(LuaLoader loader);

    /// Lets go of the values whose references have been dropped, so that Lua can collect them.
    /// Making a reference does the same, so they never pile up.
    void Housekeep();

    size_t BytesInUse();

    /// For a value that holds `bytes` outside Lua's heap, and lets go of them when Lua collects it: the
    /// collector does the work that it would for as many bytes of its own, up to the end of a cycle, so that
    /// what scripts drop of such values comes back within a collection or two. Only inside a call into Lua.
    void CountNative(lua_State* L, size_t bytes);

    /// The one way into Lua: runs `body(L)` on an empty stack and turns a Lua error into a `ScriptError`.
    /// Does nothing once the state is disposed.
    template <class Body>
    void Run(const Body& body) {
        Enter({[](lua_State* L, const void* data) { (*static_cast<const Body*>(data))(L); }, &body});
    }

    /// For `LuaValue`: keeps the value at `index` alive and answers its key in the registry.
    int Reference(lua_State* L, int index);
    /// For `LuaValue`: queues a key for `Housekeep`. Any thread may call it.
    void Drop(int reference);

private:
    struct Entry {
        void (*call)(lua_State* L, const void* data);
        const void* data;
    };

    static int RunEntry(lua_State* L);
    static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);
    static int SearchModule(lua_State* L);

    void Enter(Entry entry);
    void ReleaseDropped(lua_State* L);
    void Close();

    const size_t _memoryLimit;
    size_t _bytesAllocated = 0;
    /// What `CountNative` has not yet worked off, since Lua steps for several kibibytes at a time.
    size_t _nativeBytesDue = 0;
    lua_State* _main;
    /// What `RunEntry` is to run, from `Enter` until it does.
    const Entry* _nextEntry = nullptr;
    int _runningCalls = 0;
    std::atomic<bool> _isDisposed = false;
    std::vector<LuaLoader> _loaders;
    std::mutex _droppedMutex;
    std::vector<int> _dropped;
};

} // namespace nox
