#include "engine/device/JavaHost.h"

#include "engine/base/Error.h"
#include "engine/device/DesktopJava.h"
#include "engine/device/Provide.h"
#include "engine/scene/SceneObject.h"

namespace nox {

JavaHost& JavaHost::Instance() {
    return ProvidedOr<JavaHost, DesktopJava>();
}

// The errors leave the text out, since it may be a login.
void HostMessage::Deliver() const {
    SceneObject* target = SceneObject::Find(object);
    if (!target)
        throw Error("host message {}: there is no object \"{}\"", method, object);
    const Argument arguments[] = {text};
    if (!target->SendMessage(method, arguments) && !target->SendMessage(method))
        throw Error("host message {}: \"{}\" has no such method", method, object);
}

} // namespace nox
