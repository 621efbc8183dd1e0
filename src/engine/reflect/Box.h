#pragma once

#include "engine/reflect/Class.h"

#include <lua.h>

namespace nox {

/// The head of the userdata in which Lua holds an object or a record.
struct Box {
    static constexpr uint64_t MARK = 0x786f62'5f'786f6e;

    /// The box at `index`; null for any other value.
    static Box* At(lua_State* L, int index) {
        auto* box = static_cast<Box*>(lua_touserdata(L, index));
        return box && lua_rawlen(L, index) >= sizeof(Box) && box->mark == MARK ? box : nullptr;
    }

    /// The `self` of what the box holds; null once that has been destroyed.
    void* Self() const { return record ? record : object.Get(); }

    uint64_t mark = MARK;
    const Class* description = nullptr;
    /// A record lies right behind its box.
    void* record = nullptr;
    Handle<Object> object;
    /// Set for an object that is shared by ownership.
    std::shared_ptr<const Object> owner;
};

/// Pushes the one Lua value of `object`; nil when that is null or destroyed.
void PushObject(lua_State* L, const Object* object);

/// Pushes an empty box with `room` bytes behind it.
Box& PushBox(lua_State* L, const Class& description, size_t room);

/// Lets `PushObject` find the values it has made. Once for each state.
void CreateObjectCache(lua_State* L);

/// The `__gc` of boxes.
int CollectBox(lua_State* L);

} // namespace nox
