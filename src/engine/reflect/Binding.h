#pragma once

struct lua_State;

namespace nox {

class Class;
class ClassRegistry;

/// Makes the global `Host`, with a class table for each class of `classes`, which must outlive the state.
void InstallHost(lua_State* L, const ClassRegistry& classes);

/// Pushes the metatable of a class's instances.
void PushMetatable(lua_State* L, const Class& description);

} // namespace nox
