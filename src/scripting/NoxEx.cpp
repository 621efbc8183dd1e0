#include "scripting/NoxEx.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(NoxEx, "NoxEx") {
    c.Extension("SetPosition(x, y, z)", &NoxEx::SetPosition);
    c.Extension("SetLocalPosition(x, y, z)", &NoxEx::SetLocalPosition);
}

} // namespace nox
