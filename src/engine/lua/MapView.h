#pragma once

#include "engine/lua/LuaType.h"

#include <algorithm>
#include <new>
#include <vector>

// Maps reach Lua as views: a value that scripts index, assign, count with `#` and walk with `pairs`, in the
// map's own order. A view of a copy refuses to change, so that nothing written into it is silently lost.

namespace nox {

/// What a view does with one type of map. Each member throws for a key or value of the wrong type.
struct MapAccess {
    std::string (*typeName)();
    size_t (*count)(const void* map);
    /// Pushes the value of the key at `key`, or nil.
    void (*push)(lua_State* L, const void* map, int key);
    /// Removes the key when the value is nil.
    void (*assign)(lua_State* L, void* map, int key, int value);
    /// Pushes a sequence of the keys, in the map's order.
    void (*pushKeys)(lua_State* L, const void* map);
    void (*destroy)(void* map);
};

/// Finds the map of a live view each time the view is used. `owner` is the stack index of the value that
/// the view keeps alive; it throws when the map is gone.
using MapLocator = void* (*)(lua_State* L, const void* context, int owner);

/// Pushes a view of the map that `locate` finds with `context`, keeping the value at `owner` alive.
/// `name` is for messages, and must outlive the view. A read-only view sees each change of the map, but
/// refuses to make one.
void PushLiveMap(lua_State* L, const MapAccess& access, MapLocator locate, const void* context, int owner,
                 const char* name, bool isReadOnly = false);

bool IsMapView(lua_State* L, int index);
/// The map that a view shows, or null when the value is no view. It throws when the map is gone.
const void* FindViewedMap(lua_State* L, int index, const MapAccess*& access);

namespace map_view {

/// Pushes a view that owns a map, and answers where to construct it, which must not throw.
void* NewCopy(lua_State* L, const MapAccess& access, size_t size);

template <class Map>
const MapAccess& AccessOf() {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    static constexpr MapAccess ACCESS = {
        .typeName = [] { return "{[" + LuaType<Key>::Name() + "]: " + LuaType<Value>::Name() + '}'; },
        .count = [](const void* map) { return static_cast<const Map*>(map)->size(); },
        .push =
            [](lua_State* L, const void* map, int key) {
                const Map& entries = *static_cast<const Map*>(map);
                const auto found =
                    LuaType<Key>::Matches(L, key) ? entries.find(LuaType<Key>::Get(L, key)) : entries.end();
                if (found == entries.end())
                    lua_pushnil(L);
                else
                    LuaType<Value>::Push(L, found->second);
            },
        .assign =
            [](lua_State* L, void* map, int key, int value) {
                Map& entries = *static_cast<Map*>(map);
                auto id = GetFromLua<Key>(L, key);
                if (lua_isnil(L, value))
                    entries.erase(id);
                else
                    entries.insert_or_assign(std::move(id), GetFromLua<Value>(L, value));
            },
        .pushKeys =
            [](lua_State* L, const void* map) {
                const Map& entries = *static_cast<const Map*>(map);
                lua_createtable(L, static_cast<int>(entries.size()), 0);
                lua_Integer i = 0;
                for (const auto& entry : entries) {
                    LuaType<Key>::Push(L, entry.first);
                    lua_rawseti(L, -2, ++i);
                }
            },
        .destroy = [](void* map) { static_cast<Map*>(map)->~Map(); },
    };
    return ACCESS;
}

} // namespace map_view

/// Pushes a view of a copy of the map, which refuses to change.
template <class Map>
void PushMapCopy(lua_State* L, Map map) {
    static_assert(std::is_nothrow_move_constructible_v<Map> && alignof(Map) <= alignof(void*));
    new (map_view::NewCopy(L, map_view::AccessOf<Map>(), sizeof(Map))) Map(std::move(map));
}

template <class T>
concept MapType = requires {
    typename T::key_type;
    typename T::mapped_type;
};

/// Maps cross as views. A map comes from a table by key, or from a view.
template <MapType Map>
struct LuaType<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static std::string Name() { return map_view::AccessOf<Map>().typeName(); }
    static bool Matches(lua_State* L, int index) { return lua_istable(L, index) || IsMapView(L, index); }

    static Map Get(lua_State* L, int index) {
        luaL_checkstack(L, 8, nullptr);
        const MapAccess* access = nullptr;
        const void* viewed = FindViewedMap(L, index, access);
        if (viewed && access == &map_view::AccessOf<Map>())
            return *static_cast<const Map*>(viewed);
        if (!viewed)
            return FromTable(L, index);
        Map map;
        access->pushKeys(L, viewed);
        for (lua_Integer i = 1; lua_rawgeti(L, -1, i) != LUA_TNIL; ++i) {
            access->push(L, viewed, lua_gettop(L));
            map.emplace(GetFromLua<Key>(L, lua_gettop(L) - 1), GetFromLua<Value>(L, lua_gettop(L)));
            lua_pop(L, 2);
        }
        lua_pop(L, 2);
        return map;
    }

    static void Push(lua_State* L, Map map) { PushMapCopy(L, std::move(map)); }

private:
    /// A table has no order of its own, so a map that keeps the order of adding gets the entries by key.
    static Map FromTable(lua_State* L, int index) {
        std::vector<std::pair<Key, Value>> entries;
        for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1))
            entries.emplace_back(GetFromLua<Key>(L, lua_gettop(L) - 1), GetFromLua<Value>(L, lua_gettop(L)));
        if constexpr (std::totally_ordered<Key>)
            std::ranges::sort(entries, {}, &std::pair<Key, Value>::first);
        Map map;
        for (auto& [key, value] : entries)
            map.emplace(std::move(key), std::move(value));
        return map;
    }
};

} // namespace nox
