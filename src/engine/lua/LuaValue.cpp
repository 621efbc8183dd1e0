/*
 * Keeps Lua values reachable from C++ through registry references. Copies of a LuaValue share one
 * Slot, which takes the reference when built and drops it with the last copy; Push asks State()
 * first, so a disposed state yields nil.
 */
#include "engine/lua/LuaValue.h"

namespace nox {

struct LuaValue::Slot {
    Slot(std::shared_ptr<LuaState> owner, lua_State* L, int index)
        : state(std::move(owner)), identity(lua_topointer(L, index)), reference(state->Reference(L, index)) {}
    ~Slot() { state->Drop(reference); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    // Declared before `reference`, whose initializer already calls it.
    std::shared_ptr<LuaState> state;
    const void* identity;
    int reference;
};

LuaValue::LuaValue(lua_State* L, int index) {
    LuaState& state = LuaState::Of(L);
    if (!lua_isnoneornil(L, index) && !state.IsDisposed())
        _slot = std::make_shared<const Slot>(state.shared_from_this(), L, index);
}

LuaState* LuaValue::State() const {
    return _slot && !_slot->state->IsDisposed() ? _slot->state.get() : nullptr;
}

LuaValue::operator bool() const {
    return State() != nullptr;
}

bool LuaValue::operator==(const LuaValue& other) const {
    if (_slot == other._slot)
        return true;
    // Values without an address, such as numbers, have a null identity: two separate references to
    // 5 are unequal, two to one table are equal.
    return _slot && other._slot && _slot->state == other._slot->state && _slot->identity &&
           _slot->identity == other._slot->identity;
}

void LuaValue::Push(lua_State* L) const {
    const LuaState* state = State();
    if (!state)
        lua_pushnil(L);
    else if (state == &LuaState::Of(L))
        lua_rawgeti(L, LUA_REGISTRYINDEX, _slot->reference);
    else
        throw ArgumentError("the value belongs to another Lua state");
}

std::vector<std::pair<LuaValue, LuaValue>> LuaTable::Entries() const {
    std::vector<std::pair<LuaValue, LuaValue>> entries;
    Run([&](lua_State* L) {
        // The pop takes the value at 3 and leaves the key at 2, from which lua_next goes on.
        for (lua_pushnil(L); lua_next(L, 1); lua_pop(L, 1))
            entries.emplace_back(LuaValue(L, 2), LuaValue(L, 3));
    });
    return entries;
}

} // namespace nox
