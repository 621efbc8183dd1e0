#pragma once

#include "engine/reflect/Argument.h"
#include "engine/reflect/Channels.h"
#include "engine/reflect/Object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

// What `NOX_DESCRIBE` produces. Throughout, `self` is an `Object*` for an object, the address of the
// value for a record, and null for a static member.

namespace nox {

class CloneMap;
class JsonValue;
class References;
struct MapAccess;

/// Which kind of Lua number a parameter takes, for telling overloads apart that differ only there.
enum class NumberKind : uint8_t { None, Integer, Float };

struct Parameter {
    std::string name;
    std::string (*typeName)() = nullptr;
    bool (*fits)(lua_State* L, int index) = nullptr;
    bool hasDefault = false;
    NumberKind number = NumberKind::None;
};

/// One form of a method.
class Overload {
public:
    virtual ~Overload() = default;

    /// Calls it when the Lua values from index `first` on fit, and answers the number of results, else -1.
    virtual int TryCall(lua_State* L, void* self, int first) const = 0;
    /// Calls it when the arguments fit.
    virtual bool TryCall(void* self, std::span<const Argument> arguments) const = 0;
    virtual std::vector<std::string> ResultTypes() const = 0;
    /// The object's own map, for a form without parameters that answers one by reference.
    virtual void* MapIn(void* /*self*/) const { return nullptr; }

    /// For example "(chunk: string, [chunkName: string])"; of the first `count` parameters when given.
    std::string Signature(size_t count = SIZE_MAX) const;

    std::vector<Parameter> parameters;
    /// What this form does, for the reference.
    std::string about;
};

/// Pushes a view of the map that `overload` answers for the object at `owner`, which scripts read but do not
/// change, and which follows the map.
void PushOwnMap(lua_State* L, const MapAccess& access, const Overload& overload, int owner);

struct Member {
    std::string name;
    /// For messages: "SceneObject.SetActive".
    std::string fullName;
    bool isStatic = false;
};

struct Method : Member {
    /// The first that fits is called, but one that takes each number as the kind it is, 1.0 as a float and 1
    /// as an integer, comes before it.
    std::vector<std::unique_ptr<const Overload>> overloads;
    /// For an extension method, the class that gets it.
    const Class& (*extends)() = nullptr;
    /// Subscribes to an event with "+" and "-".
    bool isEvent = false;
};

struct Property : Member {
    virtual ~Property() = default;

    virtual void Push(lua_State* L, void* self) const = 0;
    virtual void Assign(lua_State* L, void* self, int index) const = 0;
    virtual void Read(void* self, const JsonValue& json, References& references) const = 0;
    virtual void Copy(void* from, void* to, const CloneMap& clones) const = 0;
    virtual std::string TypeName() const = 0;
    /// The object's own map, for a property with `mapAccess`.
    virtual void* MapIn(void* /*self*/) const { return nullptr; }

    /// For animation by name. They do nothing unless `channelCount` is above 0.
    virtual Channels GetChannels(void* self) const = 0;
    virtual void SetChannels(void* self, const Channels& channels) const = 0;

    /// How many numbers the value consists of; 0 when it is something else, or cannot be written.
    size_t channelCount = 0;
    bool isWritable = false;
    /// Part of the object's state, so a clone gets it.
    bool isField = false;
    /// What it holds, for the reference.
    std::string about;
    /// Set when the value is a map that the getter answers by reference: scripts then see that map itself,
    /// and change it in place when the property is writable.
    const MapAccess* mapAccess = nullptr;
};

/// The description of a class, a record or an enumeration.
class Class {
public:
    /// As scripts find it below `Host`: "Engine.SceneObject".
    const std::string& FullName() const { return _fullName; }
    /// Without its namespace.
    const std::string& Name() const { return _name; }

    /// What the class is for, for the reference.
    const std::string& About() const { return _about; }
    const Class* Base() const { return _base; }
    bool IsObject() const { return _objectSize > 0; }
    /// The bytes of an instance itself, without what it points to.
    size_t ObjectSize() const { return _objectSize; }

    bool IsA(const Class& other) const {
        const Class* step = this;
        while (step && step != &other)
            step = step->_base;
        return step != nullptr;
    }

    /// A default-constructed instance, or null when the class has no such constructor.
    std::unique_ptr<Object> Create() const { return _create ? _create() : nullptr; }

    /// The members that this class declares itself, in the order described.
    const std::vector<std::unique_ptr<Method>>& Methods() const { return _methods; }
    const std::vector<std::unique_ptr<Property>>& Properties() const { return _properties; }
    const std::vector<std::pair<std::string, int64_t>>& Enumerators() const { return _enumerators; }
    /// The text of each enumerator, in the same order; empty where its name says enough.
    const std::vector<std::string>& EnumeratorAbouts() const { return _enumeratorAbouts; }
    /// The enumerations declared inside this class, which scripts find in its class table as well.
    const std::vector<const Class& (*)()>& NestedTypes() const { return _nestedTypes; }
    /// What calling the class table runs; it has no overloads when scripts cannot construct the class.
    const Method& Constructor() const { return _constructor; }

    /// An instance member of this class or of a base; null when there is none.
    const Method* FindMethod(std::string_view name) const;
    const Property* FindProperty(std::string_view name) const;

    /// Sets the member `name` from a file.
    void ReadMember(void* self, const std::string& name, const JsonValue& json, References& references) const;
    /// Sets a record from a JSON object by member name, or from a list of its fields in order.
    void ReadRecord(void* self, const JsonValue& json, References& references) const;
    int64_t ReadEnumerator(const JsonValue& json) const;
    void CopyFields(void* from, void* to, const CloneMap& clones) const;

    /// For records; null when one needs no destruction, or cannot be compared.
    void (*destroyRecord)(void* self) = nullptr;
    bool (*compareRecords)(const void* left, const void* right) = nullptr;

private:
    friend class ClassBuilderBase;

    std::string _fullName;
    std::string _name;
    std::string _about;
    const Class* _base = nullptr;
    size_t _objectSize = 0;
    std::unique_ptr<Object> (*_create)() = nullptr;
    Method _constructor;
    std::vector<std::unique_ptr<Method>> _methods;
    std::vector<std::unique_ptr<Property>> _properties;
    std::vector<std::pair<std::string, int64_t>> _enumerators;
    std::vector<std::string> _enumeratorAbouts;
    std::vector<const Class& (*)()> _nestedTypes;
};

} // namespace nox
