#include "sdk/SecondAdHelper.h"

#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"
#include "sdk/MediationAdHelper.h"

namespace nox {

NOX_DESCRIBE(SecondAdHelper, "SecondAdHelper") {
    const auto nothing = [](SecondAdHelper&) {};
    const auto showNothing = [](SecondAdHelper&, IgnoredText) {};
    const auto loadNothing = [](SecondAdHelper&, int, IgnoredText) {};
    const auto neverReady = [](SecondAdHelper&) { return false; };
    const auto alwaysCapped = [](SecondAdHelper&, IgnoredText) { return true; };

    c.StaticReadOnly("Instance", &SecondAdHelper::Instance);
    c.StaticReadOnly(
        "customs", []() -> auto& { return SecondAdHelper::Instance().customs; });
    c.Method("InitHelper()", nothing);
    c.Static("SetDynamicUserId(userId)", [](IgnoredText) {});
    c.Static("SetUserId(userId)", [](IgnoredText) {});
    c.Static("SetSegmentCustoms(key, value)", &SecondAdHelper::SetSegmentCustoms);
    c.Static("SetSegment()", [] {});

    c.Method("LoadRewardedVideo()", nothing);
    c.Method("IsRewardedVideoAvailable()", neverReady);
    c.Method("IsRewardedVideoPlacementCapped(placementName)", alwaysCapped, std::nullopt);
    c.Method("ShowRewardedVieo(placementName)", showNothing, std::nullopt);

    c.Method("LoadInterstitial()", nothing);
    c.Method("IsInterstitialReady()", neverReady);
    c.Method("IsInterstitialPlacementCapped(placementName)", alwaysCapped, std::nullopt);
    c.Method("ShowInterstitial(placementName)", showNothing, std::nullopt);

    c.Method("LoadBanner(position, placementName)", loadNothing, MediationAdHelper::BANNER_AT_BOTTOM,
             std::nullopt);
    c.Method("IsBannerVideoAvailable()", neverReady);
    c.Method("IsBannerPlacementCapped(placementName)", alwaysCapped, std::nullopt);
    c.Method("ShowBanner()", nothing);
    c.Method("HideBanner()", nothing);
    c.Method("DestroyBanner()", nothing);
}

SecondAdHelper& SecondAdHelper::Instance() {
    return Service<SecondAdHelper>();
}

void SecondAdHelper::SetSegmentCustoms(const std::optional<std::string>& key,
                                       const std::optional<std::string>& value) {
    if (key && value && !key->empty() && !value->empty())
        Instance().customs.emplace(*key, *value);
}

} // namespace nox
