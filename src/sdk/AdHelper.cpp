#include "sdk/AdHelper.h"

#include "engine/reflect/ClassBuilder.h"
#include "sdk/HostClasses.h"
#include "sdk/MediationAdHelper.h"

namespace nox {
namespace {

MediationAdHelper& Ads() {
    return MediationAdHelper::Instance();
}

bool NeverCapped(IgnoredText) {
    return false;
}

int ShowRewardedVideo(IgnoredText name) {
    Ads().ShowRewardedVieo(name);
    return 0;
}

} // namespace

NOX_DESCRIBE(AdHelper, "AdHelper") {
    c.Static("initAd()", [] { Ads().InitHelper(); });
    c.Static("afterInitAds()", [] {});
    c.Static("setDynamicUserId(id)", [](IgnoredText) {});
    c.Static("showDebugger()", &MediationAdHelper::ShowDebugger);

    c.Static("loadRewardedVideo()", [] { Ads().LoadRewardedVideo(); });
    c.Static("isRewardedVideoAvailable()", [] { return Ads().IsRewardedVideoAvailable(); });
    c.Static("isRewardedVideoPlacementCapped(name)", &NeverCapped, std::nullopt);
    c.Static("showRewardedVideo(name)", &ShowRewardedVideo, "defaultVideo");

    c.Static("loadInterstitial()", [] { Ads().LoadInterstitial(); });
    c.Static("isInterstitialReady()", [] { return Ads().IsInterstitialReady(); });
    c.Static("isInterstitialPlacementCapped(name)", &NeverCapped, std::nullopt);
    const auto showInterstitial = [](IgnoredText name) { Ads().ShowInterstitial(name); };
    c.Static("showInterstitial(name)", showInterstitial, std::nullopt);

    const auto loadBanner = [](IgnoredText name, int pos) { Ads().LoadBanner(pos, name); };
    c.Static("loadBanner(name, pos)", loadBanner, std::nullopt, MediationAdHelper::BANNER_AT_BOTTOM);
    c.Static("isBannerReady()", [] { return Ads().IsBannerReady(); });
    c.Static("isBannerPlacementCapped(name)", &NeverCapped, std::nullopt);
    c.Static("showBanner()", [] { Ads().ShowBanner(); });
    c.Static("hideBanner()", [] { Ads().HideBanner(); });
    c.Static("destroyBanner()", [] { Ads().DestroyBanner(); });

    c.Static("getMetaData(key)", &AdHelper::getMetaData);
    c.Static("getSdkName()", &AdHelper::getSdkName);
    c.Static("getAdClassName()", &AdHelper::getAdClassName);
    c.Static("isAndroid()", [] { return true; });
    c.Static("OnApplicationPause(isPaused)", [](bool) {});
}

JavaText AdHelper::getMetaData(const JavaText& key) {
    return JavaHost::Instance().FindClass(HostClasses::ADS)->CallForText("getMetaData", {key});
}

} // namespace nox
