/*
 * Gives scripts an ad helper that accepts the usual calls and does nothing with them. Its answers
 * agree with each other: no ad is ready and each placement is capped, so a script that checks
 * either before showing an ad turns elsewhere. The one thing it keeps is the map of segment
 * values, which SetSegmentCustoms fills on the single shared object and scripts read as customs.
 */
#include "sdk/SecondAdHelper.h"

#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"
#include "sdk/MediationAdHelper.h"

namespace nox {

NOX_DESCRIBE(SecondAdHelper, "SecondAdHelper") {
    c.About("The calls of MediationAdHelper for a second ad network, which this client does not have: every "
            "placement is capped and no ad is ready.");
    // These five stand for the object's methods below. Each takes the object first, as a method
    // entry needs, and leaves it unused.
    const auto nothing = [](SecondAdHelper&) {};
    const auto showNothing = [](SecondAdHelper&, IgnoredText) {};
    const auto loadNothing = [](SecondAdHelper&, int, IgnoredText) {};
    const auto neverReady = [](SecondAdHelper&) { return false; };
    const auto alwaysCapped = [](SecondAdHelper&, IgnoredText) { return true; };

    c.StaticReadOnly("Instance", &SecondAdHelper::Instance).About("The one SecondAdHelper.");
    // Returns a reference, so the map itself is exposed and not a copy of it.
    c.StaticReadOnly(
         "customs", []() -> auto& { return SecondAdHelper::Instance().customs; })
        .About("The segment values kept by SetSegmentCustoms, by key.");
    c.Method("InitHelper()", nothing).About("Does nothing.");
    c.Static("SetDynamicUserId(userId)", [](IgnoredText) {}).About("Does nothing.");
    c.Static("SetUserId(userId)", [](IgnoredText) {}).About("Does nothing.");
    c.Static("SetSegmentCustoms(key, value)", &SecondAdHelper::SetSegmentCustoms)
        .About("Keeps the first value of each key; an empty key or value is ignored.");
    c.Static("SetSegment()", [] {}).About("Does nothing.");

    c.Method("LoadRewardedVideo()", nothing).About("Does nothing.");
    c.Method("IsRewardedVideoAvailable()", neverReady).About("Always false.");
    // The nullopt is the default for placementName, so scripts may leave the argument out.
    c.Method("IsRewardedVideoPlacementCapped(placementName)", alwaysCapped, std::nullopt)
        .About("Always true.");
    c.Method("ShowRewardedVieo(placementName)", showNothing, std::nullopt).About("Does nothing.");

    c.Method("LoadInterstitial()", nothing).About("Does nothing.");
    c.Method("IsInterstitialReady()", neverReady).About("Always false.");
    c.Method("IsInterstitialPlacementCapped(placementName)", alwaysCapped, std::nullopt)
        .About("Always true.");
    c.Method("ShowInterstitial(placementName)", showNothing, std::nullopt).About("Does nothing.");

    // The default position comes from MediationAdHelper, so a call written for that class can omit
    // the same arguments here.
    c.Method("LoadBanner(position, placementName)", loadNothing, MediationAdHelper::BANNER_AT_BOTTOM,
             std::nullopt)
        .About("Does nothing.");
    c.Method("IsBannerVideoAvailable()", neverReady).About("Always false.");
    c.Method("IsBannerPlacementCapped(placementName)", alwaysCapped, std::nullopt).About("Always true.");
    c.Method("ShowBanner()", nothing).About("Does nothing.");
    c.Method("HideBanner()", nothing).About("Does nothing.");
    c.Method("DestroyBanner()", nothing).About("Does nothing.");
}

SecondAdHelper& SecondAdHelper::Instance() {
    return Service<SecondAdHelper>();
}

// emplace does not replace an existing entry: after ("level", "1"), a call with ("level", "2")
// leaves "1". A null or empty key or value is dropped without an error.
void SecondAdHelper::SetSegmentCustoms(const std::optional<std::string>& key,
                                       const std::optional<std::string>& value) {
    if (key && value && !key->empty() && !value->empty())
        Instance().customs.emplace(*key, *value);
}

} // namespace nox
