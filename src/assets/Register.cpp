#include "assets/Register.h"

#include "assets/AddrHotUpdate.h"
#include "assets/ResManager.h"
#include "engine/reflect/ClassRegistry.h"

namespace nox {

void RegisterAssets(ClassRegistry& classes) {
    classes.Add<ResManager>();
    classes.Add<AddrHotUpdate>();
}

} // namespace nox
