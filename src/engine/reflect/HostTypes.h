/*
 * Chooses, by the kind of a C++ type, how its values are named, checked, read from and pushed to
 * Lua. Objects cross by reference in a Box that holds a handle, records as copies stored behind
 * their Box, and enumerations as plain integers. The pointer form builds on the object or record
 * form and adds nil; handles and shared pointers inherit its name and check and replace only Get
 * and Push. Find does the real work for Matches and Get: it returns null for a value of the wrong
 * kind and leaves the error to its caller.
 */
#pragma once

#include "engine/lua/LuaType.h"
#include "engine/lua/MapView.h"
#include "engine/reflect/Box.h"

#include <memory>
#include <new>

// How described types cross between C++ and Lua. A parameter `T&` demands a live object; `T*`,
// `Handle<T>` and `std::shared_ptr<T>` also take nil, and read a destroyed object as nil.

namespace nox {

// Described enumerations fail the class test and described objects the last one, so each described
// type gets one way to cross.
template <class T>
concept RecordType = Described<T> && std::is_class_v<T> && !ObjectType<T>;

/// The description of T, or of its nearest base that has one.
template <ObjectType T>
const Class& NearestClassOf() {
    // NOX_CLASS leaves the NearestDescribed alias in a class, and undescribed subclasses inherit
    // it: an Event<int> has no description of its own and so answers with that of EventBase.
    if constexpr (Described<T>)
        return ClassOf<T>();
    else if constexpr (requires { typename T::NearestDescribed; })
        return ClassOf<typename T::NearestDescribed>();
    else
        return ClassOf<Object>();
}

template <ObjectType T>
struct LuaType<T> {
    static std::string Name() { return NearestClassOf<T>().Name(); }
    static bool Matches(lua_State* L, int index) { return Find(L, index) != nullptr; }
    static T& Get(lua_State* L, int index) {
        T* object = Find(L, index);
        if (!object)
            ThrowDeadHandle();
        return *object;
    }
    static void Push(lua_State* L, const T& object) { PushObject(L, &object); }

    static T* Find(lua_State* L, int index) {
        const Box* box = Box::At(L, index);
        Object* object = box ? box->object.Get() : nullptr;
        // An undescribed T shares its base's description, so IsA could not tell it from its
        // siblings; dynamic_cast asks for the real type instead. Both ways give null for a null
        // object.
        if constexpr (Described<T>)
            return object && object->GetClass().IsA(ClassOf<T>()) ? static_cast<T*>(object) : nullptr;
        else
            return dynamic_cast<T*>(object);
    }
};

/// Records cross as copies.
template <RecordType T>
struct LuaType<T> {
    // The record starts at the first byte after the Box, which is aligned only as strictly as a
    // Box is.
    static_assert(alignof(T) <= alignof(Box));

    static std::string Name() { return ClassOf<T>().Name(); }
    static bool Matches(lua_State* L, int index) { return Find(L, index) != nullptr; }
    static T Get(lua_State* L, int index) {
        const T* record = Find(L, index);
        // A value that holds no T reads as a default one.
        return record ? *record : T();
    }
    static void Push(lua_State* L, T record) {
        // Asks for sizeof(T) bytes beyond the Box itself. The record is then built in them by
        // placement new, and box.record keeps its address for Find.
        Box& box = PushBox(L, ClassOf<T>(), sizeof(T));
        box.record = new (static_cast<void*>(&box + 1)) T(std::move(record));
    }

    static T* Find(lua_State* L, int index) {
        const Box* box = Box::At(L, index);
        // The record pointer has no type of its own, so only the very same description makes this
        // cast right; a record derived from T does not match.
        return box && box->description == &ClassOf<T>() ? static_cast<T*>(box->record) : nullptr;
    }
};

template <class T>
struct LuaType<T*> {
    using Target = LuaType<std::remove_const_t<T>>;

    // The question mark tells the reader of an error message that nil will do.
    static std::string Name() { return Target::Name() + '?'; }
    static bool Matches(lua_State* L, int index) {
        const Box* box = Box::At(L, index);
        // A box whose content is gone counts as nil and so matches whatever its class was; Find
        // then gives null for it. Without a box, only nil or a missing argument passes.
        return box ? !box->Self() || Target::Matches(L, index) : lua_isnoneornil(L, index);
    }
    static T* Get(lua_State* L, int index) { return Target::Find(L, index); }
    static void Push(lua_State* L, const T* value) {
        if (value)
            Target::Push(L, *value);
        else
            lua_pushnil(L);
    }
};

template <class T>
struct LuaType<Handle<T>> : LuaType<T*> {
    static Handle<T> Get(lua_State* L, int index) { return LuaType<T*>::Get(L, index); }
    static void Push(lua_State* L, const Handle<T>& handle) { PushObject(L, handle.Get()); }
};

template <class T>
struct LuaType<std::shared_ptr<T>> : LuaType<T*> {
    static std::shared_ptr<T> Get(lua_State* L, int index) {
        T* object = LuaType<T*>::Get(L, index);
        if (!object)
            return nullptr;
        // Empty when no shared_ptr owns the object, as with one held by value or by a unique_ptr.
        // Sharing it would promise a lifetime that its real owner does not keep.
        const auto owner = object->weak_from_this().lock();
        if (!owner)
            throw ArgumentError("this {} belongs to its owner and cannot be shared",
                                object->GetClass().Name());
        // Joins the existing owners' count while pointing at the T. A shared_ptr made from the
        // bare pointer would start a second count and delete the object twice.
        return std::shared_ptr<T>(owner, object);
    }
    static void Push(lua_State* L, const std::shared_ptr<T>& object) { PushObject(L, object.get()); }
};

template <class T>
concept EnumType = std::is_enum_v<T>;

/// Any integer passes, named or not.
template <EnumType T>
struct LuaType<T> {
    using Number = LuaType<std::underlying_type_t<T>>;

    static std::string Name() { return ClassOf<T>().Name(); }
    static bool Matches(lua_State* L, int index) { return Number::Matches(L, index); }
    static T Get(lua_State* L, int index) { return static_cast<T>(Number::Get(L, index)); }
    static void Push(lua_State* L, T value) { lua_pushinteger(L, static_cast<lua_Integer>(value)); }
};

/// An answer of a shared object that is never nil, as a decoder's is: a `std::shared_ptr<T>` says it may be.
template <class T>
struct Shared {
    // There is no Matches or Get for this wrapper, so it serves for results and not for
    // parameters.
    std::shared_ptr<T> object;
};

template <class T>
struct LuaType<Shared<T>> {
    // Taken from T itself, without the question mark that the shared_ptr form inherits.
    static std::string Name() { return LuaType<T>::Name(); }
    static void Push(lua_State* L, const Shared<T>& shared) {
        LuaType<std::shared_ptr<T>>::Push(L, shared.object);
    }
};

/// A class is given by its name or by its class table.
template <>
struct LuaType<Class> {
    static std::string Name() { return "string|table"; }
    static bool Matches(lua_State* L, int index);
    static const Class& Get(lua_State* L, int index);
};

} // namespace nox
