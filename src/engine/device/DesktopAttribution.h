#pragma once

#include "engine/device/AttributionService.h"

namespace nox {

/// Stands in for the attribution service: it logs what is tracked behind "[attribution] ", and answers on
/// the next frame.
class DesktopAttribution : public AttributionService {
public:
    std::optional<std::string> deviceId = "desktop-attribution-id";
    std::optional<std::string> advertisingId = "desktop-advertising-id";

    void Start(const AttributionConfig& config) override;
    std::optional<std::string> DeviceId() override { return deviceId; }
    void RequestAdvertisingId(IdCallback onId) override;
    void Track(const TrackedEvent& event) override;
};

} // namespace nox
