#include "engine/reflect/LuaEnvironment.h"

#include "engine/reflect/Binding.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(LuaEnvironment, "Engine.LuaEnvironment") {
    c.ReadOnly("globals", &LuaEnvironment::Globals);
    c.Method("DoString(chunk, chunkName, env)", &LuaEnvironment::DoString, "chunk", LuaTable());
    c.Method("Housekeep()", &LuaEnvironment::Housekeep);
}

LuaEnvironment::LuaEnvironment(const ClassRegistry& classes) : _state(std::make_shared<LuaState>()) {
    _state->Run([&](lua_State* L) { InstallHost(L, classes); });
}

LuaEnvironment::~LuaEnvironment() {
    // Closing runs the scripts' finalizers, which must find this environment gone.
    Retire();
    _state->Dispose();
}

void LuaEnvironment::DoString(std::string_view chunk, const std::string& chunkName, const LuaTable& globals) {
    _state->Execute(chunk, chunkName, globals);
}

} // namespace nox
