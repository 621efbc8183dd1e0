/*
 * Defines the data that passes to and from an install-attribution service, and the interface that
 * an implementation fills. `Start` hands over the configuration with its callbacks, through which
 * log lines, links and attributions come back; events go out through `Track`.
 */
#pragma once

#include "engine/reflect/Described.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nox {

/// Where an install came from.
struct AttributionRecord {
    // An empty part means unknown, which differs from an empty text. `DesktopAttribution` fills
    // only `trackerName` and `network`.
    std::optional<std::string> trackerName;
    std::optional<std::string> trackerToken;
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
    std::optional<std::string> clickLabel;
    std::optional<std::string> adid;
};

NOX_DESCRIBED(AttributionRecord);

struct AttributionConfig {
    std::string appToken;
    /// The sandbox environment in place of production.
    bool isSandbox = false;
    bool isVerbose = false;
    std::string urlStrategy;
    // Each callback is empty unless set, and may run on another thread, so one that touches
    // main-thread state must post to the `Mailbox` first.
    std::function<void(const std::string& line)> onLog;
    std::function<void(const std::optional<std::string>& url)> onDeferredDeepLink;
    std::function<void(const AttributionRecord&)> onAttributionChanged;
};

NOX_DESCRIBED(AttributionConfig);

struct TrackedEvent {
    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    std::string name;
    std::optional<Revenue> revenue;
    // Pairs and not a map: order is kept, and a key may occur twice.
    std::vector<std::pair<std::string, std::string>> partnerParameters;
};

/// An install-attribution service. Call it on the main thread; it calls back on any, at any time.
class AttributionService {
public:
    using IdCallback = std::function<void(const std::optional<std::string>& id)>;

    static AttributionService& Instance();

    virtual ~AttributionService() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual std::optional<std::string> DeviceId() = 0;
    virtual void RequestAdvertisingId(IdCallback onId) = 0;
    virtual void Track(const TrackedEvent& event) = 0;
};

} // namespace nox
