#pragma once

#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/base/Traits.h"
#include "engine/lua/Callback.h"
#include "engine/reflect/HostTypes.h"

#include <unordered_map>

// How the value of a field is read from a file and copied into a clone. A type with rules of its own has
// the members `Read(const JsonValue&, References&)` and `CopyFrom(const T&, const CloneMap&)`.

namespace nox {

/// Resolves what a file names with {"object": PATH} and {"asset": KEY}.
class References {
public:
    virtual ~References() = default;

    /// The object, component or asset of the wanted class. Fails, naming the place, when there is none.
    /// An asset stays loaded for at least as long as what is being read.
    virtual Object& Resolve(const JsonValue& reference, const Class& wanted) = 0;
    /// The object or component that a wired listener calls.
    virtual Object& ResolveListener(const JsonValue& listener) = 0;
};

/// What has become of the objects in a tree that is being cloned.
class CloneMap {
public:
    void Add(const Object& original, Object& clone) { _clones[&original] = &clone; }

    /// The clone of something inside the tree; anything else stands for itself.
    template <class T>
    T* Map(T* original) const {
        const auto found = _clones.find(original);
        return found == _clones.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> _clones;
};

Color ReadColorText(const JsonValue& json);

template <class T>
void ReadField(const JsonValue& json, References& references, T& value);

template <class T>
T* ReadReference(const JsonValue& json, References& references) {
    if (json.IsNull())
        return nullptr;
    auto* object = dynamic_cast<T*>(&references.Resolve(json, NearestClassOf<std::remove_const_t<T>>()));
    if (!object)
        json.Fail("that is of another kind");
    return object;
}

template <class T>
void ReadSimpleField(const JsonValue& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(json.AsInteger()))
            json.Fail("the number is out of range");
        value = static_cast<T>(json.AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsNumber());
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ClassOf<T>().ReadEnumerator(json));
    } else if constexpr (TextType<T>) {
        value = json.AsText();
    } else {
        json.Fail("this field cannot be set in a file");
    }
}

template <class T>
void ReadField(const JsonValue& json, References& references, T& value) {
    if constexpr (requires { value.Read(json, references); }) {
        value.Read(json, references);
    } else if constexpr (std::is_convertible_v<T, const Object*> && std::is_pointer_v<T>) {
        value = ReadReference<std::remove_pointer_t<T>>(json, references);
    } else if constexpr (IS_INSTANCE_OF<T, Handle>) {
        value = ReadReference<std::remove_reference_t<decltype(*value)>>(json, references);
    } else if constexpr (IS_INSTANCE_OF<T, std::shared_ptr>) {
        auto* asset = ReadReference<typename T::element_type>(json, references);
        const auto owner = asset ? asset->weak_from_this().lock() : nullptr;
        if (asset && !owner)
            json.Fail("expected an asset");
        value = T(owner, asset);
    } else if constexpr (IS_INSTANCE_OF<T, std::optional>) {
        value.reset();
        if (!json.IsNull())
            ReadField(json, references, value.emplace());
    } else if constexpr (IS_INSTANCE_OF<T, std::vector>) {
        value.clear();
        for (const JsonValue& element : json.Elements())
            ReadField(element, references, value.emplace_back());
    } else if constexpr (RecordType<T>) {
        if constexpr (std::same_as<T, Color>) {
            if (json.IsText())
                return void(value = ReadColorText(json));
        }
        ClassOf<T>().ReadRecord(&value, json, references);
    } else {
        ReadSimpleField(json, value);
    }
}

/// References into the cloned tree are remapped, and functions stay behind.
template <class T>
void CopyField(const T& from, const CloneMap& clones, T& to) {
    if constexpr (requires { to.CopyFrom(from, clones); }) {
        to.CopyFrom(from, clones);
    } else if constexpr (std::is_convertible_v<T, const Object*> && std::is_pointer_v<T>) {
        to = clones.Map(from);
    } else if constexpr (IS_INSTANCE_OF<T, Handle>) {
        to = clones.Map(from.Get());
    } else if constexpr (IS_INSTANCE_OF<T, std::vector>) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            CopyField(from[i], clones, to[i]);
    } else if constexpr (!IS_INSTANCE_OF<T, Callback> && !std::derived_from<T, LuaValue>) {
        to = from;
        if constexpr (RecordType<T> && !std::is_trivially_copyable_v<T>)
            ClassOf<T>().CopyFields(const_cast<T*>(&from), &to, clones);
    }
}

} // namespace nox
