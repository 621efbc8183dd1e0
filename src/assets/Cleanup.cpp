#include "assets/Cleanup.h"

#include "engine/base/Services.h"
#include "engine/content/Instances.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(SelfCleanup, "SelfCleanup") {}

NOX_DESCRIBE(HandleCleanup, "HandleCleanup") {}

SelfCleanup::~SelfCleanup() {
    if (Instances* instances = FindService<Instances>(); instances && !_instance)
        instances->Release(_instance);
}

void SelfCleanup::OnAttach() {
    _instance = GetSceneObject();
}

void SelfCleanup::OnDestroy() {
    Instances::Instance().Release(_instance);
}

} // namespace nox
