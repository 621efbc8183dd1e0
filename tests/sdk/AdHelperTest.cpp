/*
 * Drives the ad helper from Lua against the desktop ad service and compares the order of service
 * calls and script events. Both are written to the log with one prefix, and the fixture turns the
 * new lines into a single comma-separated list, while the arguments of the events go to the trace.
 * Tests cause failures by setting an error on the service, or raise its events directly. Answers
 * and retries arrive in later frames, so the number of frames stepped decides how much of a
 * sequence a list holds.
 */
#include "engine/base/Time.h"
#include "engine/device/DesktopAds.h"
#include "shell/BuildSettings.h"
#include "support/TestGame.h"

#include <cmath>

namespace nox::test {
namespace {

using enum AdFormat;
using enum AdEvent::Type;

class AdHelperTest : public testing::Test {
protected:
    // The events go to the log too, so that their order among the service's calls shows.
    AdHelperTest() {
        // The event's name goes to the log only. The trace gets the arguments alone, so an event
        // without any leaves no text there to compare.
        game.Run("Ads = Host.AdHelper; function nox.emit(name, ...) E.Log.Info('[ads] ' .. name); "
                 "record(...) end");
    }

    /// The calls of the service and the names of the events, from a chunk and the frames after it.
    std::string After(const std::string& chunk, int frames = 0) {
        game.Run(chunk);
        game.Step(frames);
        std::string calls;
        // Taking the lines empties the log, so a call returns what is new since the last one. The
        // prefix has six characters: "[ads] initialize" becomes "initialize".
        for (const std::string& line : game.TakeInfos()) {
            if (line.starts_with("[ads] "))
                calls += (calls.empty() ? "" : ", ") + line.substr(6);
        }
        return calls;
    }

    // Two frames cover the initialization and the first loads. The list is dropped, so that a test
    // begins with both full-screen formats loaded and an empty log.
    void Start() { After("Ads.initAd()", 2); }

    TestGame game;
    // Declared after the game, so that it is looked up once the game has been built.
    DesktopAds& ads = Service<DesktopAds>();
};

TEST_F(AdHelperTest, AdsLoadShowAndLoadAgain) {
    // A second initAd adds nothing, and a show before the first load reaches the service not at
    // all.
    EXPECT_EQ(
        After("Ads.initAd(); Ads.initAd(); Ads.showRewardedVideo(); Ads.showInterstitial()", 2),
        "create banner at the bottom, adaptive_banner=false, initialize, load rewarded, load interstitial");
    // The assertion runs in the same chunk as the show: the ad counts as used at once, before the
    // service has answered. The next one is requested before the script hears of the closing.
    EXPECT_EQ(
        After("assert(Ads.showRewardedVideo() == 0 and not Ads.isRewardedVideoAvailable())", 5),
        "show rewarded, evt_RewardedVideoOpened, evt_RewardedAdRevenuePaid, evt_RewardedVideoCompleted, "
        "load rewarded, evt_RewardedVideoClosed");
    EXPECT_THAT(game.TakeTrace(), Contains(testing::StartsWith(fmt::format(
                                      "Reward: 10 coins_[Ad unit: {}", BuildSettings::REWARDED_AD_UNIT))));
    // Here the script hears of the showing before the service is called, and success is a separate
    // event.
    EXPECT_EQ(After("Ads.showInterstitial('any')", 4),
              "evt_InterstitialOnAdShowed, show interstitial, evt_InterstitialOnAdShowSucceeded, "
              "evt_InterstitialAdRevenuePaid, load interstitial, evt_InterstitialOnAdClosed");
    EXPECT_EQ(game.Eval("Ads.isRewardedVideoAvailable(), Ads.isInterstitialReady()"), "true true");

    // Both formats load again after a failed display, but only the interstitial tells the script
    // about it.
    ads.displayError = "no window";
    EXPECT_EQ(
        After("Ads.showRewardedVideo(); Ads.showInterstitial()", 1),
        "show rewarded, evt_InterstitialOnAdShowed, show interstitial, load rewarded, load interstitial, "
        "evt_InterstitialOnAdShowFailed");
    EXPECT_THAT(game.TakeTrace().back(), HasSubstr(BuildSettings::INTERSTITIAL_AD_UNIT));
}

TEST_F(AdHelperTest, TheServicesTextArrivesExactlyAndNeverRuns) {
    Start();
    // Pasted into Lua source between single quotes, this text would close the string and call
    // error. The newline and the backslash would also be changed or rejected by careless quoting.
    const std::string text = "') error('ran') --\n\"\\";
    for (const AdFormat format : {Rewarded, Interstitial, Banner})
        ads.Raise({format, Clicked, text});
    for (const AdEvent::Type type : {LoadFailed, Expanded, Collapsed})
        ads.Raise({Banner, type});
    // 200 frames are over three seconds, more than the two-second first retry delay, so the
    // banner's failed load would show here if it were tried again like the others.
    EXPECT_EQ(After("", 200), "evt_RewardedVideoClicked, evt_InterstitialOnAdClicked, evt_BannerOnAdClicked");
    EXPECT_THAT(game.TakeTrace(), ElementsAre(text, text, text));
}

TEST_F(AdHelperTest, FailedLoadsBackOffUntilOneSucceeds) {
    Start();
    // Counts game time, not real time, and rounds it because a call lands on a frame. Each look
    // empties the log, so the next search cannot find the same call again.
    const auto secondsUntil = [&](const char* call) {
        const double start = Time::Now();
        game.StepUntil([&] { return testing::Value(game.TakeInfos(), Contains(call)); });
        return std::lround(Time::Now() - start);
    };
    ads.loadError = "no fill";
    // This takes the first call out of the log, so the loop below measures the retries alone.
    After("Ads.loadInterstitial()");
    // The delay doubles from 2 and stays at 64. The first load and six retries have failed by the
    // end, which makes seven reports; the seventh retry has been called but not yet answered.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_EQ(secondsUntil("[ads] load interstitial"), delay);
    EXPECT_EQ(game.TakeTrace(), Lines(7, "no fill"));

    After("Ads.loadRewardedVideo()");
    // The formats count their failures apart: this one starts at 2 while the interstitial is
    // already at 64.
    EXPECT_EQ(secondsUntil("[ads] load rewarded"), 2);
    ads.loadError.reset();
    EXPECT_EQ(secondsUntil("[ads] load rewarded"), 4);
    // The interstitial's pending retry has to succeed as well before its delay can start over at
    // 2.
    secondsUntil("[ads] load interstitial");
    ads.loadError = "no fill";
    After("Ads.loadInterstitial()");
    EXPECT_EQ(secondsUntil("[ads] load interstitial"), 2);
    After("Ads.loadRewardedVideo()");
    EXPECT_EQ(secondsUntil("[ads] load rewarded"), 2);
}

TEST_F(AdHelperTest, WithoutTheFramePumpAFailureIsStillReported) {
    Start();
    ads.loadError = "no fill";
    // Destroying the pump leaves nothing to time a retry. The single load in 200 frames shows that
    // none came, yet the event and a warning did.
    EXPECT_EQ(After("E.SceneObject.Destroy(E.SceneObject.Find('Pump')); Ads.loadInterstitial()", 200),
              "load interstitial, evt_InterstitialOnAdShowFailed");
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("no ScheduleManager")));
}

TEST_F(AdHelperTest, TheBannerKeepsItsPlaceUntilItIsDestroyed) {
    // Nothing reaches the service before the initialization, but the place and the wish to show
    // are kept: the banner is then made at the top, loaded and shown without another call.
    EXPECT_EQ(After("Ads.loadBanner(nil, 1); Ads.showBanner()", 1), "");
    EXPECT_THAT(After("Ads.initAd()", 3),
                testing::EndsWith("create banner at the top, load banner, evt_BannerOnAdShowed, show banner, "
                                  "start refreshing, evt_BannerAdRevenuePaid"));
    // The order matters, since each step starts from the banner the last one left. A load without
    // a place keeps the top, and place 7 gives the bottom. Destroying a banner that is not shown
    // sends no event. In the last step the listener hides the banner from within the hiding event,
    // which must not destroy it twice.
    const std::pair<const char*, const char*> steps[] = {
        {"Ads.hideBanner(); Ads.hideBanner()", "destroy banner, evt_BannerOnAdHided"},
        {"assert(not Ads.isBannerReady()); Ads.loadBanner()",
         "create banner at the top, load banner, evt_BannerOnAdShowed"},
        {"assert(Ads.isBannerReady()); Ads.loadBanner()",
         "stop refreshing, load banner, evt_BannerOnAdShowed"},
        {"Ads.destroyBanner()", "destroy banner"},
        {"Ads.loadBanner('any', 7)", "create banner at the bottom, load banner, evt_BannerOnAdShowed"},
        {"Ads.showBanner()", "show banner, start refreshing, evt_BannerAdRevenuePaid"},
        {"function nox.emit(name) E.Log.Info('[ads] ' .. name); Ads.hideBanner() end; Ads.destroyBanner()",
         "destroy banner, evt_BannerOnAdHided"},
    };
    for (const auto& [chunk, expected] : steps)
        EXPECT_EQ(After(chunk, 1), expected) << chunk;
}

TEST_F(AdHelperTest, TheSecondNetworkHasNoAdsAndKeepsTheFirstValueOfAKey) {
    // Of the five pairs one is stored: the second value for "a", the empty key, the empty value
    // and the missing value are all passed over.
    EXPECT_EQ(After(R"(
        Second = Host.SecondAdHelper
        for _, pair in ipairs({{'a', '1'}, {'a', '2'}, {'', '3'}, {'b', ''}, {'c'}}) do
            Second.SetSegmentCustoms(pair[1], pair[2])
        end
        for key, value in pairs(Second.customs) do record(key, value) end
        Second.Instance:LoadInterstitial())",
                    1),
              "");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("a 1"));
    // Scripts change the map only through SetSegmentCustoms, and a view of it follows the change.
    for (const char* write :
         {"Second.customs.a = 'v2'", "Second.customs[''] = 'e'", "Second.customs.a = nil"}) {
        // The three writes change a key, add one and remove one.
        EXPECT_THAT(game.ErrorOf(write),
                    HasSubstr("SecondAdHelper.customs: scripts may read it, not change it"))
            << write;
    }
    // The view is taken before "z" is added and still shows it, so it is no copy. Its length of 2
    // counts "a" and "z".
    game.Run("view = Second.customs; Second.SetSegmentCustoms('z', '1')");
    EXPECT_EQ(game.Eval("view.a, view.z, view[''], #view"), "1 1 nil 2");
    EXPECT_EQ(game.Eval("Second.Instance:IsInterstitialReady(), Second.Instance:IsBannerPlacementCapped(), "
                        "Ads.isBannerPlacementCapped(), Ads.getSdkName()"),
              "false true false desktop");
}

} // namespace
} // namespace nox::test
