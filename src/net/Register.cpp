#include "net/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "net/HttpManager.h"

namespace nox {

void RegisterNet(ClassRegistry& classes) {
    classes.Add<HttpManager>();
}

} // namespace nox
