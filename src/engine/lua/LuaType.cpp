/*
 * Turns Lua values and C++ exceptions into text for messages. The two readers leave the stack as
 * they found it, while PushFailure empties it and leaves only its message.
 */
#include "engine/lua/LuaType.h"

#include "engine/lua/LuaState.h"

namespace nox {

std::string DescribeLuaValue(lua_State* L, int index) {
    if (lua_isnone(L, index))
        return "nothing";
    if (lua_type(L, index) == LUA_TNUMBER)
        return fmt::format("the number {}", lua_tonumber(L, index));
    // A lookup that finds no `__name` pushes nothing, so only this branch has a value to pop.
    if (lua_type(L, index) == LUA_TUSERDATA && luaL_getmetafield(L, index, "__name") != LUA_TNIL) {
        std::string name = LuaType<std::string>::Get(L, -1);
        lua_pop(L, 1);
        return name;
    }
    return luaL_typename(L, index);
}

void PushFailure(lua_State* L, std::string_view who, const std::exception& error) {
    lua_settop(L, 0);
    luaL_where(L, 1);
    const auto* scriptError = dynamic_cast<const ScriptError*>(&error);
    PushToLua(L, fmt::format("{}: {}", who, scriptError ? scriptError->Text() : error.what()));
    lua_concat(L, 2);
}

Printed LuaType<Printed>::Get(lua_State* L, int index) {
    if (lua_isnoneornil(L, index))
        return {};
    luaL_tolstring(L, index, nullptr);
    // The text is copied before the pop, after which Lua may free the string.
    Printed printed{LuaType<std::string>::Get(L, -1)};
    lua_pop(L, 1);
    return printed;
}

} // namespace nox
