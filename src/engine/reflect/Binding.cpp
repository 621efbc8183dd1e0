/*
 * Shows the described classes to Lua under the global table Host. InstallHost must come first: it
 * stores the registry of classes, then builds a class table for each. The metatable for instances
 * is built when PushMetatable is first asked for it, and is kept in the Lua registry. Reads and
 * writes go through GetMember and SetMember, and calls through CallMethod or Construct to
 * Dispatch, which picks an overload. Refusals on the way are mostly thrown as exceptions, which
 * Thunk hands on as script errors.
 */
#include "engine/reflect/Binding.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/HostTypes.h"

#include <algorithm>

// A class has two tables of members by name, one for its instances and one for its class table. A method
// is a closure there, a property a pointer to its description, and an enumerator its value.

namespace nox {
namespace {

// Their addresses are keys: in the Lua registry, and in the metatable of a class table.
constexpr char CLASSES = 0;
constexpr char DESCRIPTION = 0;

template <class T>
const T& PointerAt(lua_State* L, int index) {
    return *static_cast<const T*>(lua_touserdata(L, index));
}

void PushPointer(lua_State* L, const void* pointer) {
    lua_pushlightuserdata(L, const_cast<void*>(pointer));
}

// Works only after InstallHost. Lua holds a bare pointer, so the registry of classes has to
// outlive the state.
const ClassRegistry& ClassesOf(lua_State* L) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &CLASSES);
    const auto& classes = PointerAt<ClassRegistry>(L, -1);
    lua_pop(L, 1);
    return classes;
}

/// Where a failure of the host becomes a script error that names the member.
template <class Body>
int Thunk(lua_State* L, const Member& member, const Body& body) {
    return RaiseFailures(L, member.fullName, body);
}

// A box without a self is one whose object is gone, which tells a script more than the type of the
// value would.
std::string DescribeArgument(lua_State* L, int index) {
    const Box* box = Box::At(L, index);
    return box && !box->Self() ? "a destroyed " + box->description->Name() : DescribeLuaValue(L, index);
}

// A destroyed object is named first, since it would otherwise be reported as a wrong type. The
// hint is for a call such as hero.Move(1), where the 1 lands in the place of the object.
[[noreturn]] void RefuseSelf(lua_State* L, const Class& owner) {
    const Box* box = Box::At(L, 1);
    if (box && !box->Self())
        throw Error("the {} has been destroyed", box->description->Name());
    throw ArgumentError("called on {}, which is no {} (use a colon, not a dot)", DescribeLuaValue(L, 1),
                        owner.Name());
}

// An instance of a derived class passes too, which lets inherited methods run on it.
inline void* SelfOf(lua_State* L, const Class& owner) {
    const Box* box = Box::At(L, 1);
    void* self = box && box->description->IsA(owner) ? box->Self() : nullptr;
    if (!self)
        RefuseSelf(L, owner);
    return self;
}

/// The first parameter that its argument does not fit, or null.
const Parameter* FindMisfit(lua_State* L, const Overload& overload, int index) {
    for (const Parameter& parameter : overload.parameters) {
        if (!parameter.fits(L, index))
            return &parameter;
        ++index;
    }
    return nullptr;
}

// `first` is the stack index of the first argument: 1 for a static method, 2 after an object or a
// class table. Ends in a throw on each path.
[[noreturn]] void RefuseArguments(lua_State* L, const Method& method, int first) {
    const Overload& only = *method.overloads.front();
    // With one overload the message can name the parameter. Surplus arguments give no misfit, and
    // so end in the general message below.
    if (const Parameter* misfit = FindMisfit(L, only, first); misfit && method.overloads.size() == 1) {
        // The place in the list gives the stack index: with first = 2, a misfit in the second
        // parameter is at 2 + 1 = 3.
        const int index = first + static_cast<int>(misfit - only.parameters.data());
        throw ArgumentError("bad argument '{}' ({} expected, got {})", misfit->name, misfit->typeName(),
                            DescribeArgument(L, index));
    }
    std::vector<std::string> given;
    for (int index = first; index <= lua_gettop(L); ++index)
        given.push_back(DescribeArgument(L, index));
    std::vector<std::string> forms;
    for (const auto& overload : method.overloads)
        forms.push_back(overload->Signature());
    throw ArgumentError("takes {}, got ({})", Join(forms, " or "), Join(given, ", "));
}

// Refuses surplus arguments: with first = 2 and two parameters, the top may be at most 3. Fewer
// may be given, and then it is for the parameter to accept an empty place.
bool Fits(lua_State* L, const Overload& overload, int first) {
    return lua_gettop(L) < first + static_cast<int>(overload.parameters.size()) &&
           !FindMisfit(L, overload, first);
}

/// Whether no float goes to an integer parameter, and no integer to a float one.
bool KeepsNumberKinds(lua_State* L, const Overload& overload, int index) {
    for (const Parameter& parameter : overload.parameters) {
        if (parameter.number != NumberKind::None && lua_type(L, index) == LUA_TNUMBER &&
            (parameter.number == NumberKind::Integer) != static_cast<bool>(lua_isinteger(L, index)))
            return false;
        ++index;
    }
    return true;
}

// Takes the first overload that fits without changing the kind of a number, or else the first that
// fits at all. Given 2.0, a float form wins over an integer form declared before it. Among equals
// the order of declaration decides, so changing that order can change which one scripts call.
const Overload* ChooseOverload(lua_State* L, const Method& method, int first) {
    const Overload* fitting = nullptr;
    for (const auto& overload : method.overloads) {
        if (!Fits(L, *overload, first))
            continue;
        if (KeepsNumberKinds(L, *overload, first))
            return overload.get();
        if (!fitting)
            fitting = overload.get();
    }
    return fitting;
}

inline int Dispatch(lua_State* L, const Method& method, void* self, int first) {
    if (method.overloads.size() == 1) {
        // A lone overload checks its arguments within the call, which saves a separate pass over
        // them; a negative count means that they did not fit.
        if (const int resultCount = method.overloads.front()->TryCall(L, self, first); resultCount >= 0)
            return resultCount;
    } else if (const Overload* chosen = ChooseOverload(L, method, first)) {
        return chosen->TryCall(L, self, first);
    }
    RefuseArguments(L, method, first);
}

/// The one upvalue of a method's closure, in one block so that a call fetches it at once.
struct BoundMethod {
    const Method* method;
    // The class that the object must belong to. For an extension this is the class extended, not
    // the one that describes the method.
    const Class* owner;
};

int CallMethod(lua_State* L) {
    const auto& [method, owner] = PointerAt<BoundMethod>(L, lua_upvalueindex(1));
    return Thunk(L, *method, [&] {
        // A static method has no object in front, so its arguments start at 1 and not at 2.
        if (method->isStatic)
            return Dispatch(L, *method, nullptr, 1);
        return Dispatch(L, *method, SelfOf(L, *owner), 2);
    });
}

const Class* ClassOfTable(lua_State* L, int index);

// The metamethods below share their upvalues: the table of members, and the class.

const Class& BoundClass(lua_State* L) {
    return PointerAt<Class>(L, lua_upvalueindex(2));
}

/// A script can take a metamethod out with `debug.getmetatable` and call it with anything.
[[noreturn]] void RefuseReceiver(lua_State* L, std::string_view expected) {
    throw ArgumentError("called on {}, which is no {}", DescribeArgument(L, 1), expected);
}

// A static property wants exactly the class table that it was looked up on. Inherited ones pass as
// well, because a derived class table has its own list of members and is itself the bound class.
void* SelfFor(lua_State* L, const Property& property) {
    if (!property.isStatic)
        return SelfOf(L, BoundClass(L));
    if (ClassOfTable(L, 1) != &BoundClass(L))
        RefuseReceiver(L, "class table of " + BoundClass(L).Name());
    // No failure here: a static property has no object.
    return nullptr;
}

/// The object that a view of its map keeps alive.
void* MapOwner(lua_State* L, int owner) {
    const Box* box = Box::At(L, owner);
    if (!box || !box->Self())
        throw Error("the {} has been destroyed", box ? box->description->Name() : "owner");
    return box->Self();
}

// Goes from the owner to the map afresh instead of keeping the map's address, so a view whose
// owner has been destroyed ends in an error and not in a stale pointer. The context is the
// property that PushLiveMap was given.
void* LocateMap(lua_State* L, const void* context, int owner) {
    const auto& property = *static_cast<const Property*>(context);
    return property.MapIn(property.isStatic ? nullptr : MapOwner(L, owner));
}

// The same for a map that a method returns; the context is then the overload.
void* LocateMethodMap(lua_State* L, const void* context, int owner) {
    return static_cast<const Overload*>(context)->MapIn(MapOwner(L, owner));
}

int GetMember(lua_State* L) {
    // The raw lookup below takes the key from the top of the stack, so there must be exactly an
    // object and a key.
    if (lua_gettop(L) != 2)
        return 0;
    // The lookup replaces the key by the member. Only properties are light userdata; a closure, an
    // enumerator's value or nil is the answer as it stands. Reading an unknown name thus gives
    // nil, while writing to one is an error.
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA)
        return 1;
    const auto& property = PointerAt<Property>(L, 2);
    return Thunk(L, property, [&] {
        void* self = SelfFor(L, property);
        if (property.mapAccess)
            PushLiveMap(L, *property.mapAccess, LocateMap, &property, 1, property.fullName.c_str(),
                        !property.isWritable);
        else
            property.Push(L, self);
        return 1;
    });
}

int SetMember(lua_State* L) {
    // Fixes the layout: object 1, key 2, value 3, and from the lookup below the member at 4. The
    // key is looked up through a copy, as the error message still needs it.
    lua_settop(L, 3);
    lua_pushvalue(L, 2);
    const int type = lua_rawget(L, lua_upvalueindex(1));
    // The type is tested first, for only light userdata may be read as a property. Methods and
    // enumerators therefore cannot be replaced by a script.
    if (type != LUA_TLIGHTUSERDATA || !PointerAt<Property>(L, 4).isWritable) {
        return luaL_error(L, "%s.%s: %s", BoundClass(L).Name().c_str(), luaL_tolstring(L, 2, nullptr),
                          type == LUA_TNIL ? "no such member" : "cannot be assigned");
    }
    const auto& property = PointerAt<Property>(L, 4);
    return Thunk(L, property, [&] {
        property.Assign(L, SelfFor(L, property), 3);
        return 0;
    });
}

// Runs when a script calls a class table, which Lua passes as the first argument; the
// constructor's own arguments start at 2.
int Construct(lua_State* L) {
    const Method& constructor = BoundClass(L).Constructor();
    return Thunk(L, constructor, [&] {
        if (ClassOfTable(L, 1) != &BoundClass(L))
            RefuseReceiver(L, "class table of " + BoundClass(L).Name());
        if (constructor.overloads.empty())
            throw Error("the class has no constructor");
        return Dispatch(L, constructor, nullptr, 2);
    });
}

int CompareRecords(lua_State* L) {
    // Lua compares two full userdata this way, whatever they hold, and expects an answer for each pair.
    if (lua_type(L, 1) != LUA_TUSERDATA || lua_type(L, 2) != LUA_TUSERDATA)
        return luaL_error(L, "%s.__eq: called on %s and %s, which are not both host values",
                          BoundClass(L).Name().c_str(), DescribeArgument(L, 1).c_str(),
                          DescribeArgument(L, 2).c_str());
    const Box* left = Box::At(L, 1);
    const Box* right = Box::At(L, 2);
    const auto isBound = [&](const Box* box) {
        return box && box->record && box->description == &BoundClass(L);
    };
    // Values of different classes are unequal, not an error. The class must match exactly, since
    // the comparison takes both records to be of this one.
    lua_pushboolean(L, isBound(left) && isBound(right) &&
                           BoundClass(L).compareRecords(left->record, right->record));
    return 1;
}

// "Vector2(1.0, 2.0)", "SceneObject(Hero)", "SceneObject(destroyed)".
int BoxToString(lua_State* L) {
    const Class& description = BoundClass(L);
    if (const Box* box = Box::At(L, 1); !box || !box->description->IsA(description))
        return luaL_error(L, "%s.__tostring: called on %s", description.Name().c_str(),
                          DescribeArgument(L, 1).c_str());
    std::vector<std::string> parts;
    // Reads through __index as a script would, so a record within a record is written by its own
    // __tostring. The value and its text are both popped.
    const auto add = [&](const Property& property) {
        lua_getfield(L, 1, property.name.c_str());
        parts.emplace_back(luaL_tolstring(L, -1, nullptr));
        lua_pop(L, 2);
    };
    // Has to come first: reading the name of a destroyed object would raise an error.
    if (!Box::At(L, 1)->Self()) {
        parts.emplace_back("destroyed");
    } else if (!description.IsObject()) {
        // Only fields are listed, not properties that are computed. An object shows just its name,
        // if its class has such a property.
        for (const auto& property : description.Properties()) {
            if (property->isField)
                add(*property);
        }
    } else if (const Property* name = description.FindProperty("name")) {
        add(*name);
    }
    PushToLua(L, description.Name() + '(' + Join(parts, ", ") + ')');
    return 1;
}

/// Only the boxes of its own class: another's would be emptied while it lives.
int CollectBoundBox(lua_State* L) {
    if (const Box* box = Box::At(L, 1); !box || box->description != &BoundClass(L))
        return luaL_error(L, "%s.__gc: called on %s", BoundClass(L).Name().c_str(),
                          DescribeArgument(L, 1).c_str());
    return CollectBox(L);
}

// These go into the metatable, where Lua looks for operators, and stay out of the members that
// scripts see.
bool IsOperator(const Method& method) {
    return method.name.starts_with("__");
}

// `table` must be an absolute index, because the closure lies above it when the field is set. The
// closure keeps pointers to the method and the class, which have to outlive the state.
void SetMethod(lua_State* L, int table, const Method& method, const Class& owner) {
    *static_cast<BoundMethod*>(lua_newuserdatauv(L, sizeof(BoundMethod), 0)) = {&method, &owner};
    lua_pushcclosure(L, CallMethod, 1);
    lua_setfield(L, table, method.name.c_str());
}

// An extension is described in one class and shows up as a method of another, so the whole
// registry is searched for those that name this class.
void AddExtensions(lua_State* L, int members, const Class& description) {
    for (const Class* other : ClassesOf(L).All()) {
        for (const auto& method : other->Methods()) {
            if (method->extends && &method->extends() == &description)
                SetMethod(L, members, *method, description);
        }
    }
}

// Later entries overwrite earlier ones of the same name, and the order rests on that: the base
// first, then extensions, then the class's own members. An own method thus wins over an extension,
// and a derived one over an inherited one.
void AddMembers(lua_State* L, int members, const Class& description, bool isStatic) {
    if (description.Base())
        AddMembers(L, members, *description.Base(), isStatic);
    if (!isStatic)
        AddExtensions(L, members, description);
    for (const auto& method : description.Methods()) {
        if (method->isStatic == isStatic && !method->extends && !IsOperator(*method))
            SetMethod(L, members, *method, description);
    }
    for (const auto& property : description.Properties()) {
        if (property->isStatic == isStatic) {
            // Stored as a bare pointer, which is how GetMember and SetMember tell a property from
            // the other members.
            PushPointer(L, property.get());
            lua_setfield(L, members, property->name.c_str());
        }
    }
    for (const auto& [name, value] : description.Enumerators()) {
        lua_pushinteger(L, value);
        lua_setfield(L, members, name.c_str());
    }
}

/// Pushes a metatable that scripts can neither read nor replace.
void NewMetatable(lua_State* L, const Class& description, bool isStatic, std::vector<luaL_Reg> metamethods) {
    luaL_checkstack(L, 8, nullptr);
    lua_newtable(L);
    for (const char* key : {"__name", "__metatable"}) {
        PushToLua(L, description.Name());
        lua_setfield(L, -2, key);
    }
    // The member table and the class, pushed in this order, become upvalues 1 and 2 of the
    // metamethods. They share the one table, so what AddNestedTypes adds to it later is seen by
    // both reads and writes.
    lua_newtable(L);
    AddMembers(L, lua_gettop(L), description, isStatic);
    PushPointer(L, &description);
    metamethods.insert(metamethods.end(),
                       {{"__index", GetMember}, {"__newindex", SetMember}, {nullptr, nullptr}});
    luaL_setfuncs(L, metamethods.data(), 2);
}

// Members are not put in the table itself. Lua asks __index and __newindex only for keys that a
// table lacks, so a raw copy there would get round both.
void PushClassTable(lua_State* L, const Class& description) {
    lua_newtable(L);
    NewMetatable(L, description, true, {{"__call", Construct}});
    PushPointer(L, &description);
    lua_rawsetp(L, -2, &DESCRIPTION);
    lua_setmetatable(L, -2);
}

// Null for anything but a class table: another table's metatable has nothing under this key. The
// stack is left as it was.
const Class* ClassOfTable(lua_State* L, int index) {
    if (!lua_istable(L, index) || !lua_getmetatable(L, index))
        return nullptr;
    lua_rawgetp(L, -1, &DESCRIPTION);
    const void* description = lua_touserdata(L, -1);
    lua_pop(L, 2);
    return static_cast<const Class*>(description);
}

/// Replaces the table on top by its raw field `name`, a new table when there is none.
void EnterNamespace(lua_State* L, const std::string& name) {
    PushToLua(L, name);
    // Raw, because the table can be a class table that holds nested classes, and its metamethods
    // would answer instead.
    if (lua_rawget(L, -2) == LUA_TNIL) {
        lua_pop(L, 1);
        lua_newtable(L);
        PushToLua(L, name);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

// Expects the whole path to exist, so it can be used only once InstallHost has placed the class
// tables.
void PushHostTable(lua_State* L, const Class& description) {
    lua_pushglobaltable(L);
    for (const std::string& name : Split("Host." + description.FullName(), '.')) {
        PushToLua(L, name);
        lua_rawget(L, -2);
        lua_remove(L, -2);
    }
}

/// Puts the class tables of the types nested in a class, or in its bases, among its static members.
void AddNestedTypes(lua_State* L, const ClassRegistry& classes, const Class& description) {
    std::vector<const Class*> nestedTypes;
    for (const Class* owner = &description; owner; owner = owner->Base()) {
        for (const auto nested : owner->NestedTypes()) {
            // A nested type that is not registered under its name has no class table to fetch.
            if (classes.Find(nested().FullName()) == &nested())
                nestedTypes.push_back(&nested());
        }
    }
    if (nestedTypes.empty())
        return;
    luaL_checkstack(L, 8, nullptr);
    PushHostTable(L, description);
    // The member table can be reached only as the first upvalue of __index. The class table,
    // metatable, function and members pushed on the way are the 4 popped at the end.
    lua_getmetatable(L, -1);
    lua_getfield(L, -1, "__index");
    lua_getupvalue(L, -1, 1);
    for (const Class* nested : nestedTypes) {
        PushHostTable(L, *nested);
        lua_setfield(L, -2, nested->Name().c_str());
    }
    lua_pop(L, 4);
}

} // namespace

// The view is read-only; the overload serves as the context by which LocateMethodMap finds the map
// again.
void PushOwnMap(lua_State* L, const MapAccess& access, const Overload& overload, int owner) {
    PushLiveMap(L, access, LocateMethodMap, &overload, owner, "map", true);
}

void InstallHost(lua_State* L, const ClassRegistry& classes) {
    PushPointer(L, &classes);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &CLASSES);
    CreateObjectCache(L);

    // In order of name, so that a class table is there before the classes nested in it.
    std::vector<const Class*> sorted = classes.All();
    std::ranges::sort(sorted, {}, &Class::FullName);
    for (const Class* description : sorted) {
        const std::vector<std::string> path = Split("Host." + description->FullName(), '.');
        lua_pushglobaltable(L);
        // Enters all but the last part of the path: for "Engine.Collider" that is Host and then
        // Engine, and Collider is set there.
        std::for_each(path.begin(), path.end() - 1,
                      [&](const std::string& name) { EnterNamespace(L, name); });
        PushToLua(L, path.back());
        PushClassTable(L, *description);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
    // A second pass, because a nested type's table is fetched by its path, and a base that lends
    // its types may come later in the order.
    for (const Class* description : sorted)
        AddNestedTypes(L, classes, *description);
}

// Built once for a state and then found by the address of the description. The members are fixed
// at that moment, so an extension registered later does not reach a class whose metatable exists.
void PushMetatable(lua_State* L, const Class& description) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &description) != LUA_TNIL)
        return;
    lua_pop(L, 1);

    std::vector<luaL_Reg> metamethods = {{"__tostring", BoxToString}};
    // Other records have nothing to release, and so go without a finalizer.
    if (description.IsObject() || description.destroyRecord)
        metamethods.push_back({"__gc", CollectBoundBox});
    if (description.compareRecords)
        metamethods.push_back({"__eq", CompareRecords});
    NewMetatable(L, description, false, std::move(metamethods));
    for (const auto& method : description.Methods()) {
        if (IsOperator(*method))
            SetMethod(L, lua_gettop(L), *method, description);
    }
    // The copy goes into the registry, and the original stays on the stack for the caller.
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &description);
}

// Any string passes, even one that names no class, so that Get can say which name was not found. A
// number is refused, though Lua would convert it.
bool LuaType<Class>::Matches(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING || ClassOfTable(L, index);
}

const Class& LuaType<Class>::Get(lua_State* L, int index) {
    if (const Class* description = ClassOfTable(L, index))
        return *description;
    const auto name = LuaType<std::string_view>::Get(L, index);
    if (const Class* description = ClassesOf(L).Find(name))
        return *description;
    throw ArgumentError("there is no class named {}", name);
}

} // namespace nox
