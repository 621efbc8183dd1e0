#include "engine/device/AttributionService.h"

#include "engine/device/DesktopAttribution.h"
#include "engine/device/Provide.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(AttributionRecord, "Engine.AttributionRecord") {
    c.Constructor("()", [] { return AttributionRecord(); });
    c.Field("trackerName", &AttributionRecord::trackerName);
    c.Field("trackerToken", &AttributionRecord::trackerToken);
    c.Field("network", &AttributionRecord::network);
    c.Field("campaign", &AttributionRecord::campaign);
    c.Field("adgroup", &AttributionRecord::adgroup);
    c.Field("creative", &AttributionRecord::creative);
    c.Field("clickLabel", &AttributionRecord::clickLabel);
    c.Field("adid", &AttributionRecord::adid);
}

NOX_DESCRIBE(AttributionConfig, "Engine.AttributionConfig") {
    c.ReadOnly("appToken", &AttributionConfig::appToken);
    c.ReadOnly("isSandbox", &AttributionConfig::isSandbox);
    c.ReadOnly("isVerbose", &AttributionConfig::isVerbose);
    c.ReadOnly("urlStrategy", &AttributionConfig::urlStrategy);
}

AttributionService& AttributionService::Instance() {
    return ProvidedOr<AttributionService, DesktopAttribution>();
}

} // namespace nox
