/*
 * Claims the place of the first instance on creation, without the base's OnCreate, which would let
 * the newest win.
 */
#include "shell/HeroPool.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/FirstInstance.h"

namespace nox {

NOX_DESCRIBE(HeroPool, "HeroPool") {
    c.About("Keeps its object across scene loads; a later one destroys its own object.");
}

void HeroPool::OnCreate() {
    FirstInstance<HeroPool>::Claim(*this);
}

} // namespace nox
