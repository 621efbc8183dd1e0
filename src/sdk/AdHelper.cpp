/*
 * Offers scripts a set of static ad functions that forward to the one MediationAdHelper or answer
 * with a constant. Placement names are accepted for the scripts' sake and have no effect. Manifest
 * values take another path: getMetaData asks the Java class named by HostClasses::ADS, and the SDK
 * name and ad class name are read through it too.
 */
#include "sdk/AdHelper.h"

#include "engine/reflect/ClassBuilder.h"
#include "sdk/HostClasses.h"
#include "sdk/MediationAdHelper.h"

namespace nox {
namespace {

MediationAdHelper& Ads() {
    return MediationAdHelper::Instance();
}

// Serves the rewarded video, the interstitial and the banner alike.
bool NeverCapped(IgnoredText) {
    return false;
}

// The 0 is also returned when no video was ready, so it does not tell a script whether one was
// shown.
int ShowRewardedVideo(IgnoredText name) {
    Ads().ShowRewardedVieo(name);
    return 0;
}

} // namespace

NOX_DESCRIBE(AdHelper, "AdHelper") {
    c.About(
        "The scripts' way to ads, which leads to MediationAdHelper; the outcomes reach the scripts as "
        "the events that docs/events.md lists. Where no ad service is put in, as on a desktop, a stand-in "
        "answers, which docs/sdk.md describes, and the manifest is the stand-in Java side's.");
    c.Static("initAd()", [] { Ads().InitHelper(); }).About("Starts the ad service, the first time only.");
    c.Static("afterInitAds()", [] {}).About("Does nothing.");
    c.Static("setDynamicUserId(id)", [](IgnoredText) {}).About("Does nothing.");
    c.Static("showDebugger()", &MediationAdHelper::ShowDebugger).About("Opens the ad service's debugger.");

    c.Static("loadRewardedVideo()", [] { Ads().LoadRewardedVideo(); }).About("Loads a rewarded video.");
    c.Static("isRewardedVideoAvailable()", [] {
         return Ads().IsRewardedVideoAvailable();
     }).About("Whether a rewarded video is ready.");
    // The values after a function are defaults for its parameters: nullopt lets a script leave the
    // name out, as BANNER_AT_BOTTOM fills in a missing pos below.
    c.Static("isRewardedVideoPlacementCapped(name)", &NeverCapped, std::nullopt).About("Always false.");
    c.Static("showRewardedVideo(name)", &ShowRewardedVideo, "defaultVideo")
        .About("Shows the rewarded video, if one is ready; answers 0.");

    c.Static("loadInterstitial()", [] { Ads().LoadInterstitial(); }).About("Loads an interstitial.");
    c.Static("isInterstitialReady()", [] {
         return Ads().IsInterstitialReady();
     }).About("Whether an interstitial is ready.");
    c.Static("isInterstitialPlacementCapped(name)", &NeverCapped, std::nullopt).About("Always false.");
    const auto showInterstitial = [](IgnoredText name) { Ads().ShowInterstitial(name); };
    c.Static("showInterstitial(name)", showInterstitial, std::nullopt)
        .About("Shows the interstitial, if one is ready.");

    // Swaps the arguments: scripts give the name first, while MediationAdHelper::LoadBanner takes
    // the position first.
    const auto loadBanner = [](IgnoredText name, int pos) { Ads().LoadBanner(pos, name); };
    c.Static("loadBanner(name, pos)", loadBanner, std::nullopt, MediationAdHelper::BANNER_AT_BOTTOM)
        .About("Loads the banner at pos: 1 at the top, 2 (the default) at the bottom; the first load fixes "
               "the position.");
    c.Static("isBannerReady()", [] { return Ads().IsBannerReady(); }).About("Whether the banner is loaded.");
    c.Static("isBannerPlacementCapped(name)", &NeverCapped, std::nullopt).About("Always false.");
    c.Static("showBanner()", [] {
         Ads().ShowBanner();
     }).About("Shows the banner; one that is not loaded yet appears when it is.");
    // Hiding keeps the position: a later loadBanner brings the banner back where it was, whatever
    // pos it is given. Only destroyBanner lets pos count again.
    c.Static("hideBanner()", [] {
         Ads().HideBanner();
     }).About("Hides the banner, which must be loaded again before it can be shown again.");
    c.Static("destroyBanner()", [] {
         Ads().DestroyBanner();
     }).About("Destroys the banner; the next load may fix another position.");

    c.Static("getMetaData(key)", &AdHelper::getMetaData)
        .About("The value of the key in the app's manifest; nil when there is none.");
    c.Static("getSdkName()", &AdHelper::getSdkName).About("The manifest's value of \"sdk_name\".");
    c.Static("getAdClassName()", &AdHelper::getAdClassName)
        .About("The manifest's value of \"ad_class_name\".");
    // A constant, so a desktop run gives the same answer.
    c.Static("isAndroid()", [] { return true; }).About("Always true.");
    c.Static("OnApplicationPause(isPaused)", [](bool) {}).About("Does nothing.");
}

JavaText AdHelper::getMetaData(const JavaText& key) {
    return JavaHost::Instance().FindClass(HostClasses::ADS)->CallForText("getMetaData", {key});
}

} // namespace nox
