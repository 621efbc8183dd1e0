/*
 * Registers two static functions as extensions, so that scripts call them as methods of a scene
 * object, which arrives as the first parameter.
 */
#include "scripting/NoxEx.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(NoxEx, "NoxEx") {
    c.About("Methods that every scene object has, which move it without making a vector first.");
    c.Extension("SetPosition(x, y, z)", &NoxEx::SetPosition).About("Sets its position in the world.");
    c.Extension("SetLocalPosition(x, y, z)", &NoxEx::SetLocalPosition)
        .About("Sets its position in its parent.");
}

} // namespace nox
