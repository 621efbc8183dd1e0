/*
 * Implements map views as userdata that share one metatable. Each starts with a View, which either
 * has a locator that finds a live map or is followed in the same block by a map of its own. A
 * metamethod checks the view, has MapOf find the map afresh, and passes it with stack indices to
 * the functions of MapAccess, which know the map's type. Those calls run inside RaiseFailures, so
 * that a C++ exception reaches the script as a Lua error.
 */
#include "engine/lua/MapView.h"

#include <cstddef>

namespace nox {
namespace {

struct View {
    const MapAccess* access;
    /// Null for a view that owns its map, which follows it.
    MapLocator locate;
    const void* context;
    const char* name;
    bool isReadOnly;
};

// The size of View rounded up to the strictest alignment, so that the map behind it is aligned.
// With a View of 40 bytes and an alignment of 16, (40 + 15) / 16 * 16 gives 48.
constexpr size_t COPY_OFFSET =
    (sizeof(View) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

View* ViewAt(lua_State* L, int index) {
    return static_cast<View*>(luaL_testudata(L, index, "MapView"));
}

/// A script may call a metamethod, or the function of a walk, with anything, and a finalizer may use a view
/// that has been collected.
View& CheckView(lua_State* L) {
    auto& view = *static_cast<View*>(luaL_checkudata(L, 1, "MapView"));
    if (!view.access)
        luaL_error(L, "this map has been collected");
    return view;
}

void* CopyOf(View& view) {
    return reinterpret_cast<std::byte*>(&view) + COPY_OFFSET;
}

// The owner is pushed only for the locator and popped again, so callers find their key and value
// where they were. If the locator throws, the owner stays on the stack.
void* MapOf(lua_State* L, View& view, int index) {
    if (!view.locate)
        return CopyOf(view);
    lua_getiuservalue(L, index, 1);
    void* map = view.locate(L, view.context, lua_gettop(L));
    lua_pop(L, 1);
    return map;
}

int Index(lua_State* L) {
    View& view = CheckView(L);
    return RaiseFailures(L, view.name, [&] {
        view.access->push(L, MapOf(L, view, 1), 2);
        return 1;
    });
}

int NewIndex(lua_State* L) {
    View& view = CheckView(L);
    return RaiseFailures(L, view.name, [&] {
        // Copies are marked read-only too, so this test must come first for them to get their own
        // message.
        if (!view.locate)
            throw Error("it is a copy, which scripts cannot change");
        if (view.isReadOnly)
            throw Error("scripts may read it, not change it");
        view.access->assign(L, MapOf(L, view, 1), 2, 3);
        return 0;
    });
}

int Count(lua_State* L) {
    View& view = CheckView(L);
    return RaiseFailures(L, view.name, [&] {
        lua_pushinteger(L, static_cast<lua_Integer>(view.access->count(MapOf(L, view, 1))));
        return 1;
    });
}

// Upvalues: the keys as they were when the walk began, and the place in them. A key removed since is skipped.
int Step(lua_State* L) {
    View& view = CheckView(L);
    return RaiseFailures(L, view.name, [&] {
        const void* map = MapOf(L, view, 1);
        // The place is stored before the key is read, so each call goes on after the last key
        // tried. With keys a, b, c and b removed during the walk, place 2 yields nil and is
        // popped, and the same call returns c from place 3.
        for (lua_Integer place = lua_tointeger(L, lua_upvalueindex(2)) + 1;; ++place) {
            lua_pushinteger(L, place);
            lua_replace(L, lua_upvalueindex(2));
            // Past the last key, the nil just pushed is the result that ends the script's loop.
            if (lua_rawgeti(L, lua_upvalueindex(1), place) == LUA_TNIL)
                return 1;
            view.access->push(L, map, lua_gettop(L));
            if (!lua_isnil(L, -1))
                return 2;
            lua_pop(L, 2);
        }
    });
}

int Walk(lua_State* L) {
    View& view = CheckView(L);
    return RaiseFailures(L, view.name, [&] {
        // The closure takes the key list and the 0 as its upvalues, so the first step reads place
        // 1. The three results are what a generic `for` expects: function, view and starting key.
        view.access->pushKeys(L, MapOf(L, view, 1));
        lua_pushinteger(L, 0);
        lua_pushcclosure(L, Step, 2);
        lua_pushvalue(L, 1);
        lua_pushnil(L);
        return 3;
    });
}

int Collect(lua_State* L) {
    View& view = *static_cast<View*>(luaL_checkudata(L, 1, "MapView"));
    if (!view.locate && view.access)
        view.access->destroy(CopyOf(view));
    // Marks the view as collected: CheckView then refuses it, and a second collection destroys
    // nothing.
    view.access = nullptr;
    return 0;
}

int Print(lua_State* L) {
    const View& view = CheckView(L);
    lua_pushfstring(L, "%s: %p", view.name, static_cast<const void*>(&view));
    return 1;
}

View& NewView(lua_State* L, size_t size) {
    luaL_checkstack(L, 4, nullptr);
    auto& view = *static_cast<View*>(lua_newuserdatauv(L, size, 1));
    // Until the caller fills it in, a null access makes Collect leave the block alone.
    view = {};
    // The metatable is pushed either way, but only the first view made in a state has to fill it.
    if (luaL_newmetatable(L, "MapView")) {
        const luaL_Reg metamethods[] = {{"__index", Index}, {"__newindex", NewIndex}, {"__len", Count},
                                        {"__pairs", Walk},  {"__gc", Collect},        {"__tostring", Print},
                                        {nullptr, nullptr}};
        luaL_setfuncs(L, metamethods, 0);
        lua_pushliteral(L, "MapView");
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
    return view;
}

} // namespace

void PushLiveMap(lua_State* L, const MapAccess& access, MapLocator locate, const void* context, int owner,
                 const char* name, bool isReadOnly) {
    // NewView pushes the view, which would shift a relative index: -1 would then mean the view
    // itself.
    owner = lua_absindex(L, owner);
    View& view = NewView(L, sizeof(View));
    view = {&access, locate, context, name, isReadOnly};
    lua_pushvalue(L, owner);
    lua_setiuservalue(L, -2, 1);
}

bool IsMapView(lua_State* L, int index) {
    const View* view = ViewAt(L, index);
    return view && view->access;
}

const void* FindViewedMap(lua_State* L, int index, const MapAccess*& access) {
    View* view = ViewAt(L, index);
    if (!view || !view->access)
        return nullptr;
    access = view->access;
    return MapOf(L, *view, index);
}

namespace map_view {

void* NewCopy(lua_State* L, const MapAccess& access, size_t size) {
    View& view = NewView(L, COPY_OFFSET + size);
    // From here on Collect would destroy the map, so the caller must construct it at the returned
    // address before anything else can fail.
    view = {&access, nullptr, nullptr, "map", true};
    return CopyOf(view);
}

} // namespace map_view
} // namespace nox
