/*
 * Applies NOX_DESCRIBED to the vector, rotation, colour, rectangle, easing and ray types, apart
 * from the headers that define them.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Easing.h"
#include "engine/base/Maths.h"
#include "engine/reflect/HostTypes.h"

namespace nox {

NOX_DESCRIBED(Vector2);
NOX_DESCRIBED(Vector3);
NOX_DESCRIBED(Vector4);
NOX_DESCRIBED(Quaternion);
NOX_DESCRIBED(Color);
NOX_DESCRIBED(Rect);
NOX_DESCRIBED(Ease);
NOX_DESCRIBED(Ray);

} // namespace nox
