#include "shell/HeroPool.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/FirstInstance.h"

namespace nox {

NOX_DESCRIBE(HeroPool, "HeroPool") {}

void HeroPool::OnCreate() {
    FirstInstance<HeroPool>::Claim(*this);
}

} // namespace nox
