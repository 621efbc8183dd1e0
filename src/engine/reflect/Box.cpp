#include "engine/reflect/Box.h"

#include "engine/lua/LuaState.h"
#include "engine/reflect/Binding.h"

#include <lauxlib.h>

#include <new>
#include <utility>

namespace nox {
namespace {

// Its address is the cache's key in the Lua registry.
constexpr char OBJECT_CACHE = 0;

} // namespace

void CreateObjectCache(lua_State* L) {
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &OBJECT_CACHE);
}

Box& PushBox(lua_State* L, const Class& description, size_t room) {
    luaL_checkstack(L, 2, nullptr);
    Box* box = new (lua_newuserdatauv(L, sizeof(Box) + room, 0)) Box{.description = &description};
    PushMetatable(L, description);
    lua_setmetatable(L, -2);
    return *box;
}

void PushObject(lua_State* L, const Object* object) {
    Handle<Object> handle = const_cast<Object*>(object);
    if (!handle) {
        lua_pushnil(L);
        return;
    }
    const Class& description = object->GetClass();
    luaL_checkstack(L, 4, nullptr);
    lua_rawgetp(L, LUA_REGISTRYINDEX, &OBJECT_CACHE);
    size_t nativeBytes = 0;
    if (lua_rawgetp(L, -1, handle.Identity()) == LUA_TNIL) {
        lua_pop(L, 1);
        std::shared_ptr<const Object> owner = object->weak_from_this().lock();
        // Only what Lua keeps alive goes when Lua collects it.
        if (owner)
            nativeBytes = object->NativeBytes();
        Box& box = PushBox(L, description, 0);
        box.object = std::move(handle);
        box.owner = std::move(owner);
        lua_pushvalue(L, -1);
        lua_rawsetp(L, -3, box.object.Identity());
    } else if (Box& box = *Box::At(L, -1); box.description != &description) {
        // The object has given way to a successor of a richer class.
        PushMetatable(L, description);
        lua_setmetatable(L, -2);
        box.description = &description;
    }
    lua_remove(L, -2);
    if (nativeBytes > 0)
        LuaState::Of(L).CountNative(L, nativeBytes);
}

int CollectBox(lua_State* L) {
    // Emptied and not destroyed: a script's own finalizer can still reach the box afterwards.
    if (Box* box = Box::At(L, 1)) {
        if (void* record = std::exchange(box->record, nullptr); record && box->description->destroyRecord)
            box->description->destroyRecord(record);
        box->object = nullptr;
        box->owner.reset();
    }
    return 0;
}

} // namespace nox
