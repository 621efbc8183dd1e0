/*
 * Describes the attribution types to the reflection layer, and picks the service that `Instance`
 * hands out. The record can be made and filled in from there, while the configuration can only be
 * looked at.
 */
#include "engine/device/AttributionService.h"

#include "engine/device/DesktopAttribution.h"
#include "engine/device/Provide.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(AttributionRecord, "Engine.AttributionRecord") {
    c.About("Where an install came from, as the attribution service tells it; a part that it does not know "
            "is nil.");
    // Each part is an empty optional until it is set, which is what shows as nil.
    c.Constructor("()", [] { return AttributionRecord(); }).About("Makes one with every part nil.");
    c.Field("trackerName", &AttributionRecord::trackerName).About("The name of the tracker.");
    c.Field("trackerToken", &AttributionRecord::trackerToken).About("The token of the tracker.");
    c.Field("network", &AttributionRecord::network).About("The ad network.");
    c.Field("campaign", &AttributionRecord::campaign).About("The campaign.");
    c.Field("adgroup", &AttributionRecord::adgroup).About("The ad group.");
    c.Field("creative", &AttributionRecord::creative).About("The creative.");
    c.Field("clickLabel", &AttributionRecord::clickLabel).About("The click label.");
    c.Field("adid", &AttributionRecord::adid).About("The service's id of the device.");
}

NOX_DESCRIBE(AttributionConfig, "Engine.AttributionConfig") {
    // No constructor is described, and the three callbacks are left out, so what can be seen is
    // how the service was started and not who listens to it.
    c.About("How the attribution service was started.");
    c.ReadOnly("appToken", &AttributionConfig::appToken).About("The app's token.");
    c.ReadOnly("isSandbox", &AttributionConfig::isSandbox)
        .About("True for the sandbox environment, false for production.");
    c.ReadOnly("isVerbose", &AttributionConfig::isVerbose).About("Whether it logs in detail.");
    c.ReadOnly("urlStrategy", &AttributionConfig::urlStrategy)
        .About("Which of the service's addresses it uses; empty for its default.");
}

AttributionService& AttributionService::Instance() {
    // `DesktopAttribution` is the fallback for when no other service has been provided.
    return ProvidedOr<AttributionService, DesktopAttribution>();
}

} // namespace nox
