/*
 * Describes the two cleanup components to the class registry and ties a template's instance to its
 * object, which SelfCleanup notes on attaching and hands to Instances on destruction.
 */
#include "assets/Cleanup.h"

#include "engine/base/Services.h"
#include "engine/content/Instances.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(SelfCleanup, "SelfCleanup") {
    c.About("Releases the instance that the content made of a template when its object is destroyed.");
}

NOX_DESCRIBE(HandleCleanup, "HandleCleanup") {
    c.About("Releases a load when its object is destroyed; a copy of the object does not get the load.");
}

SelfCleanup::~SelfCleanup() {
    if (Instances* instances = FindService<Instances>(); instances && !_instance)
        instances->Release(_instance);
}

void SelfCleanup::OnAttach() {
    // Kept from the start, so OnDestroy needs no lookup.
    _instance = GetSceneObject();
}

void SelfCleanup::OnDestroy() {
    Instances::Instance().Release(_instance);
}

} // namespace nox
