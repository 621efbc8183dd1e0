#pragma once

#include "engine/reflect/Described.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace nox {

template <class T>
class Handle;

/// The base of everything that has an identity in Lua. An object made with `std::make_shared` is kept
/// alive by the scripts that hold it; any other belongs to its owner, and scripts hold it as a `Handle`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    virtual ~Object() { Retire(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const Class& GetClass() const;

    /// False once the object has been destroyed, though its memory may last until the end of the frame.
    bool IsAlive() const { return !_isRetired; }

    /// The memory that it holds outside Lua's heap and that goes with it: pixels, vertices, samples, bytes.
    /// Lua's collector paces itself by its own heap alone, so it is told of this when a script first holds
    /// the object, and a script that drops such objects gets the memory back within a few collections.
    virtual size_t NativeBytes() const { return 0; }

protected:
    /// Makes the object dead to every handle and every script.
    void Retire();
    /// Retires the object and points its handles at `successor`, whose class must derive from this one's.
    void RetireInFavourOf(Object& successor);

private:
    template <class T>
    friend class Handle;

    using Anchor = std::shared_ptr<Object*>;

    Anchor GetAnchor() const;

    mutable Anchor _anchor;
    bool _isRetired = false;
};

NOX_DESCRIBED(Object);

template <class T>
concept ObjectType = std::derived_from<T, Object>;

[[noreturn]] void ThrowDeadHandle();

/// A weak reference to an object. It is null from the moment the object is destroyed, and using it then
/// throws. Store handles; pass references and pointers.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : _anchor(object.GetAnchor()) {}
    Handle(T* object) : _anchor(object ? object->GetAnchor() : nullptr) {}

    T* Get() const { return _anchor ? static_cast<T*>(*_anchor) : nullptr; }
    explicit operator bool() const { return _anchor && *_anchor; }

    T& operator*() const {
        if (!*this)
            ThrowDeadHandle();
        return *Get();
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    /// Tells the object from every other for as long as this handle exists, even after it has died.
    const void* Identity() const { return _anchor.get(); }

private:
    Object::Anchor _anchor;
};

} // namespace nox
