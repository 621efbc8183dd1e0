#pragma once

#include "engine/device/PushService.h"

namespace nox {

/// Stands in for the push service: it answers at once with these values.
class DesktopPush : public PushService {
public:
    PushStatus status = PushStatus::Available;
    std::string token = "desktop-push-token";
    /// While set, both requests fail with this text.
    std::optional<std::string> error;

    void CheckDependencies(Reply<PushStatus> reply) override { reply({status, error}); }
    void RequestToken(Reply<std::string> reply) override { reply({token, error}); }
};

} // namespace nox
