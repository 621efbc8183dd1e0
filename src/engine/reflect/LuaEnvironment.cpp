/*
 * Wraps a shared LuaState as an object that scripts can also use. The constructor installs the
 * host's classes before any chunk can run, and the other methods pass their work on to the state.
 */
#include "engine/reflect/LuaEnvironment.h"

#include "engine/reflect/Binding.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(LuaEnvironment, "Engine.LuaEnvironment") {
    c.About("A Lua state with the host's loaders; worker states each have their own.");
    c.ReadOnly("globals", &LuaEnvironment::Globals).About("The global table of the state.");
    // The two defaults belong to chunkName and env; an empty LuaTable means that no table was
    // given, so the chunk keeps the state's own globals.
    c.Method("DoString(chunk, chunkName, env)", &LuaEnvironment::DoString, "chunk", LuaTable())
        .About("Runs a chunk of Lua source named chunkName in error messages, with env as its global table "
               "when given; an error in it is raised to the caller.");
    c.Method("Housekeep()", &LuaEnvironment::Housekeep)
        .About("Releases the Lua values that the host has let go of; it is not a garbage collection.");
}

LuaEnvironment::LuaEnvironment(const ClassRegistry& classes, size_t memoryLimit)
    : _state(std::make_shared<LuaState>(memoryLimit)) {
    _state->Run([&](lua_State* L) { InstallHost(L, classes); });
}

LuaEnvironment::~LuaEnvironment() {
    // Closing runs the scripts' finalizers, which must find this environment gone.
    Retire();
    // The state is held by a shared_ptr and may have other owners, so letting go of this pointer
    // need not close it.
    _state->Dispose();
}

void LuaEnvironment::DoString(std::string_view chunk, const std::string& chunkName, const LuaTable& globals) {
    _state->Execute(chunk, chunkName, globals);
}

} // namespace nox
