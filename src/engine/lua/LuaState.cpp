#include "engine/lua/LuaState.h"

#include "engine/base/Log.h"
#include "engine/base/Nesting.h"
#include "engine/base/Text.h"
#include "engine/lua/LuaValue.h"

#include <lauxlib.h>
#include <lualib.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace nox {
namespace {

/// The states that `InterruptAll` reaches from another thread. They leave it before they close.
struct OpenStates {
    std::mutex mutex;
    std::vector<LuaState*> states;
};

OpenStates& TheOpenStates() {
    // Never destroyed, since a worker's thread may close its state after `main` has returned.
    static OpenStates& open = *new OpenStates;
    return open;
}

LuaState*& OwnerOf(lua_State* L) {
    return *static_cast<LuaState**>(lua_getextraspace(L));
}

int AddTraceback(lua_State* L) {
    const bool isText = lua_isstring(L, 1);
    luaL_tolstring(L, 1, nullptr);
    // An error that has crossed the host once already carries the deeper traceback.
    if (isText && LuaType<std::string_view>::Get(L, -1).find("\nstack traceback:") != std::string_view::npos)
        return 1;
    luaL_traceback(L, L, "", 1);
    lua_concat(L, 2);
    return 1;
}

/// `print` writes a log entry at information level, so that a log sink hears it and its control bytes are
/// escaped as in any other entry, rather than reaching standard output raw. Its values are joined by tabs.
int Print(lua_State* L) {
    const int count = lua_gettop(L);
    luaL_Buffer line;
    luaL_buffinit(L, &line);
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            luaL_addchar(&line, '\t');
        luaL_tolstring(L, i, nullptr);
        luaL_addvalue(&line);
    }
    luaL_pushresult(&line);
    Log::Info(LuaType<std::string_view>::Get(L, -1));
    return 0;
}

// Source text only: Lua does not verify precompiled chunks, and a damaged one can crash it.
void Compile(lua_State* L, std::string_view source, const std::string& chunkName) {
    if (luaL_loadbufferx(L, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK)
        lua_error(L);
}

void Compile(lua_State* L, const LuaModule& module) {
    Compile(L, WithoutByteOrderMark(module.source), '@' + module.fileName);
}

// The library's own `load` and `loadfile` cannot be wrapped: a script reaches a C function's upvalues, and
// the registry, through the debug library. So these do what they do, with the mode held to text.

/// Where the chunk that a reader function gave last is kept while Lua reads it.
constexpr int READ_SLOT = 5;

const char* ReadFromFunction(lua_State* L, void*, size_t* size) {
    luaL_checkstack(L, 2, "too many nested functions");
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        *size = 0;
        return nullptr;
    }
    if (!lua_isstring(L, -1))
        luaL_error(L, "reader function must return a string");
    lua_replace(L, READ_SLOT);
    return lua_tolstring(L, READ_SLOT, size);
}

/// The chunk with `environment` as its first upvalue, or the failure and its message.
int Loaded(lua_State* L, int status, int environment) {
    if (status != LUA_OK) {
        luaL_pushfail(L);
        lua_insert(L, -2);
        return 2;
    }
    if (environment != 0) {
        lua_pushvalue(L, environment);
        if (!lua_setupvalue(L, -2, 1))
            lua_pop(L, 1);
    }
    return 1;
}

int RefuseBinaryMode(lua_State* L) {
    luaL_pushfail(L);
    lua_pushliteral(L, "only source text is loaded, and this mode allows none");
    return 2;
}

int LoadText(lua_State* L) {
    size_t size = 0;
    const char* text = lua_tolstring(L, 1, &size);
    if (!std::strchr(luaL_optstring(L, 3, "bt"), 't'))
        return RefuseBinaryMode(L);
    const int environment = lua_isnone(L, 4) ? 0 : 4;
    if (text)
        return Loaded(L, luaL_loadbufferx(L, text, size, luaL_optstring(L, 2, text), "t"), environment);
    const char* chunkName = luaL_optstring(L, 2, "=(load)");
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_settop(L, READ_SLOT);
    return Loaded(L, lua_load(L, ReadFromFunction, nullptr, chunkName, "t"), environment);
}

int LoadTextFile(lua_State* L) {
    const char* fileName = luaL_optstring(L, 1, nullptr);
    if (!std::strchr(luaL_optstring(L, 2, "bt"), 't'))
        return RefuseBinaryMode(L);
    const int environment = lua_isnone(L, 3) ? 0 : 3;
    return Loaded(L, luaL_loadfilex(L, fileName, "t"), environment);
}

int DoneTextFile(lua_State* L, int, lua_KContext) {
    return lua_gettop(L) - 1;
}

int DoTextFile(lua_State* L) {
    const char* fileName = luaL_optstring(L, 1, nullptr);
    lua_settop(L, 1);
    if (luaL_loadfilex(L, fileName, "t") != LUA_OK)
        return lua_error(L);
    lua_callk(L, 0, LUA_MULTRET, 0, DoneTextFile);
    return DoneTextFile(L, LUA_OK, 0);
}

/// Lua runs a precompiled chunk without verifying it, and a damaged one crashes the process, so the scripts'
/// own ways of loading take source text only, as the host does. A binary chunk is then the failure
/// "attempt to load a binary chunk (mode is 't')".
void LoadOnlyText(lua_State* L) {
    lua_register(L, "load", LoadText);
    lua_register(L, "loadfile", LoadTextFile);
    lua_register(L, "dofile", DoTextFile);
}

int SetUpvalue(lua_State* L) {
    luaL_checkany(L, 3);
    const int index = static_cast<int>(luaL_checkinteger(L, 2));
    luaL_checktype(L, 1, LUA_TFUNCTION);
    if (lua_iscfunction(L, 1))
        return luaL_argerror(L, 1, "a C function keeps its upvalues");
    const char* name = lua_setupvalue(L, 1, index);
    if (!name)
        return 0;
    lua_pushstring(L, name);
    return 1;
}

int SetLocal(lua_State* L) {
    const int first = lua_isthread(L, 1) ? 1 : 0;
    lua_State* thread = first ? lua_tothread(L, 1) : L;
    const int level = static_cast<int>(luaL_checkinteger(L, first + 1));
    const int index = static_cast<int>(luaL_checkinteger(L, first + 2));
    lua_Debug frame;
    if (!lua_getstack(thread, level, &frame))
        return luaL_argerror(L, first + 1, "level out of range");
    lua_getinfo(thread, "S", &frame);
    if (*frame.what == 'C')
        return luaL_argerror(L, first + 1, "a C function keeps its locals");
    if (thread != L && !lua_checkstack(thread, 1))
        return luaL_error(L, "stack overflow");
    lua_xmove(L, thread, 1);
    const char* name = lua_setlocal(thread, &frame, index);
    if (!name)
        lua_pop(thread, 1);
    lua_pushstring(L, name);
    return 1;
}

/// The host's C functions read their upvalues, and the values on their stack, as they left them; the debug
/// library would let a script change both, and crash them. It changes those of Lua functions still.
void GuardCFunctions(lua_State* L) {
    lua_getglobal(L, "debug");
    lua_pushcfunction(L, SetUpvalue);
    lua_setfield(L, -2, "setupvalue");
    lua_pushcfunction(L, SetLocal);
    lua_setfield(L, -2, "setlocal");
    lua_pop(L, 1);
}

} // namespace

ScriptError::ScriptError(std::string text)
    : Error(text), _text(std::make_shared<const std::string>(std::move(text))) {}

LuaState::LuaState(size_t memoryLimit) : _memoryLimit(memoryLimit), _main(lua_newstate(Allocate, this)) {
    if (!_main)
        throw std::bad_alloc();
    OwnerOf(_main) = this;
    // Every call goes through a protected one, so this is a fault of the host, and Lua aborts after it.
    lua_atpanic(_main, [](lua_State* L) {
        const char* message = lua_tostring(L, -1);
        Log::Error("an error outside any protected call of Lua: {}", message ? message : "?");
        return 0;
    });
    luaL_openlibs(_main);
    lua_register(_main, "print", Print);
    LoadOnlyText(_main);
    GuardCFunctions(_main);
    OpenStates& open = TheOpenStates();
    const std::lock_guard lock(open.mutex);
    open.states.push_back(this);

    // Files in the working folder must not stand in for modules that the game does not ship.
    lua_getglobal(_main, "package");
    lua_getfield(_main, -1, "searchers");
    lua_createtable(_main, 2, 0);
    lua_rawgeti(_main, -2, 1);
    lua_rawseti(_main, -2, 1);
    lua_pushcfunction(_main, SearchModule);
    lua_rawseti(_main, -2, 2);
    lua_setfield(_main, -3, "searchers");
    lua_settop(_main, 0);
}

LuaState::~LuaState() {
    _isDisposed = true;
    Close();
}

void* LuaState::Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
    LuaState& state = *static_cast<LuaState*>(self);
    // Without a block, the old size tells what kind of object Lua is making.
    if (!block)
        oldSize = 0;
    if (newSize == 0) {
        std::free(block);
        state._bytesAllocated -= oldSize;
        return nullptr;
    }
    // Lua counts on a smaller block never failing, and collects its garbage before it gives up on a bigger.
    if (newSize > oldSize &&
        newSize - oldSize > state._memoryLimit - std::min(state._memoryLimit, state._bytesAllocated))
        return nullptr;
    void* moved = std::realloc(block, newSize);
    if (!moved)
        return newSize > oldSize ? nullptr : block;
    state._bytesAllocated = state._bytesAllocated - oldSize + newSize;
    return moved;
}

LuaState& LuaState::Of(lua_State* L) {
    return *OwnerOf(L);
}

void LuaState::Dispose() {
    _isDisposed = true;
    if (_runningCalls == 0)
        Close();
}

void LuaState::InterruptAll() {
    // Lua allows a hook to be set while a script runs, as for a signal; it then fires at the next call,
    // return or instruction, and takes itself away.
    constexpr int MASK = LUA_MASKCALL | LUA_MASKRET | LUA_MASKCOUNT;
    const auto interrupt = [](lua_State* L, lua_Debug*) {
        lua_sethook(L, nullptr, 0, 0);
        luaL_error(L, "the game is quitting");
    };
    OpenStates& open = TheOpenStates();
    const std::lock_guard lock(open.mutex);
    for (LuaState* state : open.states)
        lua_sethook(state->_main, interrupt, MASK, 1);
}

void LuaState::Close() {
    {
        OpenStates& open = TheOpenStates();
        const std::lock_guard lock(open.mutex);
        std::erase(open.states, this);
    }
    if (_main)
        lua_close(std::exchange(_main, nullptr));
    _loaders.clear();
}

void LuaState::Execute(std::string_view source, const std::string& chunkName, const LuaTable& globals) {
    Run([&](lua_State* L) {
        Compile(L, source, chunkName);
        if (globals) {
            globals.Push(L);
            lua_setupvalue(L, -2, 1);
        }
        lua_call(L, 0, 0);
    });
}

void LuaState::CheckSyntax(const LuaModule& module) {
    try {
        Run([&](lua_State* L) { Compile(L, module); });
    } catch (const ScriptError& error) {
        throw Error(Split(error.what(), '\n').front());
    }
}

LuaTable LuaState::Globals() {
    LuaTable globals;
    Run([&](lua_State* L) {
        lua_pushglobaltable(L);
        globals = LuaTable(L, -1);
    });
    return globals;
}

void LuaState::AddLoader(LuaLoader loader) {
    _loaders.push_back(std::move(loader));
}

int LuaState::SearchModule(lua_State* L) {
    const std::string name = luaL_checkstring(L, 1);
    LuaState& state = Of(L);
    try {
        for (size_t i = 0; i < state._loaders.size() && !state._isDisposed; ++i) {
            if (const std::optional<LuaModule> module = state._loaders[i](name)) {
                Compile(L, *module);
                PushToLua(L, module->fileName);
                return 2;
            }
        }
    } catch (const std::exception& error) {
        return luaL_error(L, "%s", error.what());
    }
    lua_pushliteral(L, "no such script in the search paths");
    return 1;
}

void LuaState::Enter(Entry entry) {
    if (_isDisposed)
        return;
    // Lua limits the nesting of each state, but a script that restarts Lua goes on nesting in the new one.
    constexpr int MAX_NESTING = 100;
    const Nesting<LuaState> nesting;
    if (nesting.IsDeeperThan(MAX_NESTING) || !lua_checkstack(_main, 3))
        throw ScriptError("stack overflow");
    const std::shared_ptr<LuaState> keepAlive = shared_from_this();

    // Calls run on the main Lua thread even from inside a coroutine, which may be gone by the next one.
    const int top = lua_gettop(_main);
    lua_pushcfunction(_main, AddTraceback);
    lua_pushcfunction(_main, RunEntry);
    _nextEntry = &entry;
    ++_runningCalls;
    const int status = lua_pcall(_main, 0, 0, top + 1);
    _nextEntry = nullptr;
    --_runningCalls;
    const std::string message = status == LUA_OK ? std::string() : LuaType<std::string>::Get(_main, -1);
    lua_settop(_main, top);

    if (_isDisposed && _runningCalls == 0)
        Close();
    if (status != LUA_OK)
        throw ScriptError(message);
}

int LuaState::RunEntry(lua_State* L) {
    // A script can find this function on its stack, with `debug.getinfo`, and call it again.
    const Entry* next = std::exchange(Of(L)._nextEntry, nullptr);
    if (!next)
        return luaL_error(L, "this function is the host's own, and scripts cannot call it");
    const Entry entry = *next;
    try {
        entry.call(L, entry.data);
    } catch (const std::exception& error) {
        // Lua would swallow the exception and lose its message.
        return luaL_error(L, "%s", error.what());
    }
    return 0;
}

void LuaState::Housekeep() {
    Run([this](lua_State* L) { ReleaseDropped(L); });
}

size_t LuaState::BytesInUse() {
    int64_t bytes = 0;
    Run([&](lua_State* L) { bytes = int64_t{lua_gc(L, LUA_GCCOUNT)} * 1024 + lua_gc(L, LUA_GCCOUNTB); });
    // Inside a finalizer, Lua declines to count.
    return static_cast<size_t>(std::max<int64_t>(bytes, 0));
}

void LuaState::CountNative(lua_State* L, size_t bytes) {
    // Lua's basic step does the work that it owes for this many bytes of its own allocations.
    constexpr size_t STEP_BYTES = size_t{8} << 10;
    _nativeBytesDue += bytes;
    // Counted into the debt, the bytes would wait out the collector's pause, in which a heap of live data may
    // double: the garbage of 30 MiB of scripts' data could hold that much of pixels too. So they drive steps
    // of their own, from the pause on, until a cycle ends. Inside a finalizer a step does nothing.
    for (; _nativeBytesDue >= STEP_BYTES; _nativeBytesDue -= STEP_BYTES) {
        if (lua_gc(L, LUA_GCSTEP, 0) == 1) {
            _nativeBytesDue = 0;
            break;
        }
    }
}

int LuaState::Reference(lua_State* L, int index) {
    luaL_checkstack(L, 3, nullptr);
    ReleaseDropped(L);
    lua_pushvalue(L, index);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

void LuaState::Drop(int reference) {
    const std::lock_guard lock(_droppedMutex);
    _dropped.push_back(reference);
}

void LuaState::ReleaseDropped(lua_State* L) {
    const std::lock_guard lock(_droppedMutex);
    for (const int reference : _dropped)
        luaL_unref(L, LUA_REGISTRYINDEX, reference);
    _dropped.clear();
}

} // namespace nox
