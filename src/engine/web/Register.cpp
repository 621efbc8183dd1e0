/*
 * Adds the HTTP request class to the given registry.
 */
#include "engine/web/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/web/HttpRequest.h"

namespace nox {

void RegisterWeb(ClassRegistry& classes) {
    classes.Add<HttpRequest>();
}

} // namespace nox
