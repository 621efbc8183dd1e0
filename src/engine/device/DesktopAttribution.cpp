/*
 * Answers attribution calls from values held in memory, through tasks posted to the `Mailbox`, and
 * logs each tracked event as one line.
 */
#include "engine/device/DesktopAttribution.h"

#include "engine/base/Log.h"
#include "engine/scene/Mailbox.h"

namespace nox {

void DesktopAttribution::Start(const AttributionConfig& config) {
    // The configuration is copied, since the caller's may be gone when the task runs.
    // `onDeferredDeepLink` is not called.
    Mailbox::Main().Post([config] {
        if (config.onLog)
            config.onLog(config.isSandbox ? "started in the sandbox" : "started in production");
        if (config.onAttributionChanged)
            config.onAttributionChanged({.trackerName = "Organic", .network = "desktop"});
    });
}

void DesktopAttribution::RequestAdvertisingId(IdCallback onId) {
    // The id is the one held at the time of the request.
    Mailbox::Main().Post([onId = std::move(onId), id = advertisingId] { onId(id); });
}

void DesktopAttribution::Track(const TrackedEvent& event) {
    std::string line = "[attribution] track " + event.name;
    // A revenue of 5.0 in EUR adds " 5 EUR".
    if (event.revenue)
        line += fmt::format(" {:g} {}", event.revenue->amount, event.revenue->currency);
    for (const auto& [key, value] : event.partnerParameters)
        line += fmt::format(" {}={}", key, value);
    Log::Info(line);
}

} // namespace nox
