#pragma once

#include "engine/base/Text.h"
#include "engine/lua/LuaValue.h"

#include <functional>
#include <memory>

namespace nox {

template <class Signature>
class Callback;

/// A function handed over by C++ or by a script, or none. Calling none does nothing, and neither does
/// calling a function whose Lua state is gone. A callback may drop or replace itself while it runs.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(LuaFunction function) : _script(std::move(function)) {}

    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function)
        : _native(std::make_shared<const std::function<Result(Args...)>>(std::move(function))) {}

    explicit operator bool() const { return _native || _script; }

    /// Copies of one callback are equal, and so are callbacks made from the same Lua function.
    bool operator==(const Callback&) const = default;

    Result operator()(Args... args) const {
        if (const auto native = _native)
            return (*native)(args...);
        return _script.template Call<Result>(args...);
    }

    /// The Lua function, or nil for a C++ one.
    const LuaFunction& Script() const { return _script; }

private:
    std::shared_ptr<const std::function<Result(Args...)>> _native;
    LuaFunction _script;
};

template <class Result, class... Args>
struct LuaType<Callback<Result(Args...)>> {
    static std::string Name() {
        return "function(" + Join({LuaType<std::remove_cvref_t<Args>>::Name()...}, ", ") + ")?";
    }
    static bool Matches(lua_State* L, int index) { return LuaType<LuaFunction>::Matches(L, index); }
    static Callback<Result(Args...)> Get(lua_State* L, int index) {
        return Callback<Result(Args...)>(LuaFunction(L, index));
    }
    static void Push(lua_State* L, const Callback<Result(Args...)>& callback) { callback.Script().Push(L); }
};

} // namespace nox
