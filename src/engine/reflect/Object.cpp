/*
 * Ends an object's life for its handles, which share one anchor: a pointer cell made on first
 * request, into which retiring writes null or a successor's address.
 */
#include "engine/reflect/Object.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(Object, "Engine.Object") {
    c.About("What every host object is; a destroyed one reads as nil.");
    c.Static("IsAlive(object)", [](const Object* object) {
         return object != nullptr;
     }).About("Whether the object is there and not destroyed.");
}

const Class& Object::GetClass() const {
    return ClassOf<Object>();
}

void Object::Retire() {
    _isRetired = true;
    if (_anchor)
        *_anchor = nullptr;
    _anchor.reset();
}

void Object::RetireInFavourOf(Object& successor) {
    if (_anchor)
        *_anchor = &successor;
    successor._anchor = std::move(_anchor);
    // The anchor has moved away by now, so this cannot null the cell that points at the successor.
    Retire();
}

Object::Anchor Object::GetAnchor() const {
    // A retired object makes no new anchor, so a handle taken from it is null.
    if (!_anchor && !_isRetired)
        _anchor = std::make_shared<Object*>(const_cast<Object*>(this));
    return _anchor;
}

void ThrowDeadHandle() {
    throw Error("the object is not set or has been destroyed");
}

} // namespace nox
