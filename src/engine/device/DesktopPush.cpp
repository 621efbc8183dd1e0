#include "engine/device/DesktopPush.h"

#include "engine/device/Provide.h"

namespace nox {

PushService& PushService::Instance() {
    return ProvidedOr<PushService, DesktopPush>();
}

} // namespace nox
