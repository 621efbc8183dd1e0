#pragma once

#include "engine/lua/LuaState.h"
#include "engine/lua/LuaType.h"

#include <memory>

namespace nox {

/// A reference to any Lua value; a default one is nil. It belongs to the state, not to the coroutine
/// that made it, and turns inert when the state is disposed: it then acts as nil.
class LuaValue {
public:
    LuaValue() = default;
    LuaValue(lua_State* L, int index);

    /// False for nil and for an inert reference.
    explicit operator bool() const;

    /// Whether both are the very same table, function or object.
    bool operator==(const LuaValue& other) const;

    /// The value as a T, or a default T for nil. Throws when it is something else.
    template <class T>
    T As() const {
        T result{};
        Run([&](lua_State* L) { result = GetFromLua<T>(L, 1); });
        return result;
    }

    /// Throws when the value belongs to another state than `L`.
    void Push(lua_State* L) const;

protected:
    /// Runs `body(L)` with the value at index 1, unless it is nil. The body may drop this reference.
    template <class Body>
    void Run(const Body& body) const {
        if (LuaState* state = State()) {
            state->Run([&](lua_State* L) {
                Push(L);
                body(L);
            });
        }
    }

private:
    struct Slot;

    LuaState* State() const;

    std::shared_ptr<const Slot> _slot;
};

class LuaFunction : public LuaValue {
public:
    using LuaValue::LuaValue;

    /// Calls the function; an error in it is a `ScriptError`. Calling nil does nothing. A result that is
    /// missing or no `Result` reads as a default one.
    template <class Result = void, class... Args>
    Result Call(Args&&... args) const {
        if constexpr (std::is_void_v<Result>) {
            Run([&](lua_State* L) { CallTop(L, 0, args...); });
        } else {
            Result result{};
            Run([&](lua_State* L) {
                CallTop(L, 1, args...);
                if (LuaType<Result>::Matches(L, 1))
                    result = LuaType<Result>::Get(L, 1);
            });
            return result;
        }
    }

private:
    template <class... Args>
    static void CallTop(lua_State* L, int resultCount, Args&... args) {
        (PushToLua(L, args), ...);
        lua_call(L, sizeof...(Args), resultCount);
    }
};

class LuaTable : public LuaValue {
public:
    using LuaValue::LuaValue;

    /// The field as a T, or a default T when it is something else.
    template <class T, class Key>
    T Get(const Key& key) const {
        T result{};
        Run([&](lua_State* L) {
            PushToLua(L, key);
            lua_gettable(L, 1);
            if (LuaType<T>::Matches(L, 2))
                result = LuaType<T>::Get(L, 2);
        });
        return result;
    }

    /// The keys and values, in the order of `next`.
    std::vector<std::pair<LuaValue, LuaValue>> Entries() const;

    template <class Key, class T>
    void Set(const Key& key, T&& value) const {
        Run([&](lua_State* L) {
            PushToLua(L, key);
            PushToLua(L, value);
            lua_settable(L, 1);
        });
    }
};

template <std::derived_from<LuaValue> T>
struct LuaType<T> {
    static constexpr bool IS_ANY = std::same_as<T, LuaValue>;
    static constexpr bool IS_TABLE = std::same_as<T, LuaTable>;

    static std::string Name() { return IS_ANY ? "any" : IS_TABLE ? "table?" : "function?"; }
    static bool Matches(lua_State* L, int index) {
        return IS_ANY || lua_isnoneornil(L, index) ||
               lua_type(L, index) == (IS_TABLE ? LUA_TTABLE : LUA_TFUNCTION);
    }
    static T Get(lua_State* L, int index) { return T(L, index); }
    static void Push(lua_State* L, const T& value) { value.Push(L); }
};

} // namespace nox
