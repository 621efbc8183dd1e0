/*
 * Adds the described device types to a class registry: the attribution types, and Input with the
 * types its members use.
 */
#include "engine/device/Register.h"

#include "engine/device/AttributionService.h"
#include "engine/device/Input.h"
#include "engine/reflect/ClassRegistry.h"

namespace nox {

void RegisterDevice(ClassRegistry& classes) {
    classes.Add<AttributionRecord, AttributionConfig>();
    classes.Add<Input, ButtonState, Key, MouseButton, Touch, TouchPhase>();
}

} // namespace nox
