/*
 * Finds members by name and moves state through them: from JSON into an object or record, from one
 * instance to its copy, and from native arguments into a method call. The lookups start at the
 * class itself and climb its bases; reading a member and calling by name both rest on them.
 */
#include "engine/reflect/Class.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <ranges>

namespace nox {
namespace {

template <class T>
const T* FindInstanceMember(const std::vector<std::unique_ptr<T>>& members, std::string_view name) {
    const auto found =
        std::ranges::find_if(members, [&](const auto& m) { return !m->isStatic && m->name == name; });
    return found == members.end() ? nullptr : found->get();
}

} // namespace

std::string Overload::Signature(size_t count) const {
    std::vector<std::string> parts;
    for (const Parameter& parameter : parameters | std::views::take(count)) {
        const std::string part = parameter.name + ": " + parameter.typeName();
        parts.push_back(parameter.hasDefault ? '[' + part + ']' : part);
    }
    return '(' + Join(parts, ", ") + ')';
}

// An entry with `extends` is listed here but belongs to another class, so the search passes over
// it to the base.
const Method* Class::FindMethod(std::string_view name) const {
    if (const Method* method = FindInstanceMember(_methods, name); method && !method->extends)
        return method;
    return _base ? _base->FindMethod(name) : nullptr;
}

const Property* Class::FindProperty(std::string_view name) const {
    if (const Property* property = FindInstanceMember(_properties, name))
        return property;
    return _base ? _base->FindProperty(name) : nullptr;
}

void Class::ReadMember(void* self, const std::string& name, const JsonValue& json,
                       References& references) const {
    const Property* property = FindProperty(name);
    // Relies on `Fail` not returning, since `property` may be null below.
    if (!property || !property->isWritable)
        json.Fail(fmt::format("{} has no field \"{}\"", _name, name));
    try {
        property->Read(self, json, references);
    } catch (const ArgumentError& refusal) {
        // Reported through `json`, so a refused value fails like any other bad input.
        json.Fail(refusal.what());
    }
}

void Class::ReadRecord(void* self, const JsonValue& json, References& references) const {
    if (json.IsObject()) {
        for (const auto& [name, value] : json.Members())
            ReadMember(self, name, value, references);
        return;
    }
    // A list is matched to the fields in the order they were described, so reordering a
    // description changes what such lists mean. Two values for three fields set the first two and
    // leave the third as it was.
    const std::vector<JsonValue> elements = json.Elements();
    auto next = elements.begin();
    for (const auto& property : _properties) {
        if (property->isField && next != elements.end())
            ReadMember(self, property->name, *next++, references);
    }
    if (next != elements.end())
        json.Fail(fmt::format("too many values for a {}", _name));
}

// A number is taken as it stands, without a look at the enumerators; only text has to match a
// name.
int64_t Class::ReadEnumerator(const JsonValue& json) const {
    if (!json.IsText())
        return json.AsInteger();
    std::vector<std::string> names;
    for (const auto& [name, value] : _enumerators) {
        if (name == json.AsText())
            return value;
        names.push_back(name);
    }
    json.Fail("expected one of " + Join(names, ", "));
}

// Base fields go first, so a setter of a derived class runs when the inherited state is already in
// place.
void Class::CopyFields(void* from, void* to, const CloneMap& clones) const {
    if (_base)
        _base->CopyFields(from, to, clones);
    for (const auto& property : _properties) {
        if (property->isField)
            property->Copy(from, to, clones);
    }
}

// Stops at the first overload that takes the arguments. False means either that no instance method
// has the name or that no overload fitted.
bool CallByName(Object& target, std::string_view name, std::span<const Argument> arguments) {
    const Method* method = target.GetClass().FindMethod(name);
    return method && std::ranges::any_of(method->overloads, [&](const auto& overload) {
               return overload->TryCall(&target, arguments);
           });
}

} // namespace nox
