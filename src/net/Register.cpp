/*
 * Adds the two network managers to the class registry, as described by each class.
 */
#include "net/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "net/HttpManager.h"
#include "net/WebSocketManager.h"

namespace nox {

void RegisterNet(ClassRegistry& classes) {
    classes.Add<HttpManager>();
    classes.Add<WebSocketManager>();
}

} // namespace nox
