#pragma once

#include "engine/base/Error.h"

#include <lauxlib.h>
#include <lua.h>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace nox {

/// How values of type T cross between C++ and Lua:
///
///     static std::string Name();                     what messages and documents call the type
///     static bool Matches(lua_State*, int index);    whether the value, or the lack of one, converts
///     static T Get(lua_State*, int index);           the value, after `Matches`
///     static void Push(lua_State*, const T&);
///
/// Nothing is coerced: a number is not a text, and nil is not false.
template <class T>
struct LuaType;

template <class T>
void PushToLua(lua_State* L, T&& value) {
    if constexpr (std::is_null_pointer_v<std::remove_cvref_t<T>>)
        lua_pushnil(L);
    else if constexpr (std::is_convertible_v<T, const char*>)
        lua_pushstring(L, value);
    else
        LuaType<std::remove_cvref_t<T>>::Push(L, std::forward<T>(value));
}

/// What messages call the value at `index`: its Lua type, or the class of a host object.
std::string DescribeLuaValue(lua_State* L, int index);

/// Replaces the stack by the message "<where>who: <what the error says>".
void PushFailure(lua_State* L, std::string_view who, const std::exception& error);

/// For a function that Lua calls: what `body` answers, or its exception raised as a Lua error, whose
/// message Lua built as C++ would otherwise lose.
template <class Body>
int RaiseFailures(lua_State* L, std::string_view who, const Body& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        PushFailure(L, who, error);
    }
    return lua_error(L);
}

/// The value at `index` as a T. Throws when it is something else.
template <class T>
decltype(auto) GetFromLua(lua_State* L, int index) {
    if (!LuaType<T>::Matches(L, index))
        throw ArgumentError("{} expected, got {}", LuaType<T>::Name(), DescribeLuaValue(L, index));
    return LuaType<T>::Get(L, index);
}

template <>
struct LuaType<bool> {
    static std::string Name() { return "boolean"; }
    static bool Matches(lua_State* L, int index) { return lua_isboolean(L, index); }
    static bool Get(lua_State* L, int index) { return lua_toboolean(L, index); }
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
};

template <std::integral T>
struct LuaType<T> {
    static std::string Name() { return "integer"; }
    static bool Matches(lua_State* L, int index) {
        int isWhole = 0;
        return lua_type(L, index) == LUA_TNUMBER && std::in_range<T>(lua_tointegerx(L, index, &isWhole)) &&
               isWhole;
    }
    static T Get(lua_State* L, int index) { return static_cast<T>(lua_tointeger(L, index)); }
    static void Push(lua_State* L, T value) { lua_pushinteger(L, static_cast<lua_Integer>(value)); }
};

template <std::floating_point T>
struct LuaType<T> {
    static std::string Name() { return "number"; }
    static bool Matches(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
    static T Get(lua_State* L, int index) { return static_cast<T>(lua_tonumber(L, index)); }
    static void Push(lua_State* L, T value) { lua_pushnumber(L, value); }
};

template <class T>
concept TextType = std::same_as<T, std::string> || std::same_as<T, std::string_view>;

/// Texts and byte arrays. A view is good for as long as the value stays on the stack.
template <TextType T>
struct LuaType<T> {
    static std::string Name() { return "string"; }
    static bool Matches(lua_State* L, int index) { return lua_type(L, index) == LUA_TSTRING; }
    static T Get(lua_State* L, int index) {
        size_t size = 0;
        const char* bytes = lua_tolstring(L, index, &size);
        return bytes ? T(bytes, size) : T();
    }
    static void Push(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }
};

/// A parameter that takes any value, as `tostring` gives it; nil is empty.
struct Printed {
    std::string text;
};

template <>
struct LuaType<Printed> {
    static std::string Name() { return "any"; }
    static bool Matches(lua_State*, int) { return true; }
    static Printed Get(lua_State* L, int index);
};

template <class T>
struct LuaType<std::optional<T>> {
    static std::string Name() { return LuaType<T>::Name() + '?'; }
    static bool Matches(lua_State* L, int index) {
        return lua_isnoneornil(L, index) || LuaType<T>::Matches(L, index);
    }
    static std::optional<T> Get(lua_State* L, int index) {
        return lua_isnoneornil(L, index) ? std::nullopt : std::optional<T>(LuaType<T>::Get(L, index));
    }
    static void Push(lua_State* L, const std::optional<T>& value) {
        if (value)
            LuaType<T>::Push(L, *value);
        else
            lua_pushnil(L);
    }
};

/// Lists cross as copies: sequences from 1.
template <class T>
struct LuaType<std::vector<T>> {
    static std::string Name() { return LuaType<T>::Name() + "[]"; }

    static bool Matches(lua_State* L, int index) {
        bool matches = lua_istable(L, index) && lua_checkstack(L, 4);
        for (lua_Integer i = matches ? Length(L, index) : 0; i > 0 && matches; --i) {
            lua_rawgeti(L, index, i);
            matches = LuaType<T>::Matches(L, lua_gettop(L));
            lua_pop(L, 1);
        }
        return matches;
    }

    static std::vector<T> Get(lua_State* L, int index) {
        std::vector<T> list;
        for (lua_Integer i = 1, length = Length(L, index); i <= length; ++i) {
            lua_rawgeti(L, index, i);
            list.push_back(GetFromLua<T>(L, lua_gettop(L)));
            lua_pop(L, 1);
        }
        return list;
    }

    // By value: pushing can run a finalizer, and that can change the list.
    static void Push(lua_State* L, std::vector<T> list) {
        luaL_checkstack(L, 8, nullptr);
        lua_createtable(L, static_cast<int>(list.size()), 0);
        for (size_t i = 0; i < list.size(); ++i) {
            LuaType<T>::Push(L, list[i]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
        }
    }

private:
    static lua_Integer Length(lua_State* L, int index) {
        return static_cast<lua_Integer>(lua_rawlen(L, index));
    }
};

} // namespace nox
