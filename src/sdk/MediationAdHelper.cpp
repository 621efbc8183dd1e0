/*
 * Steers one rewarded video, one interstitial and one banner through the ad service, and turns the
 * service's events into script events. InitHelper sets the listener and starts the service;
 * OnInitialized then loads the two full-screen ads and, if scripts have already asked for it, the
 * banner. From there OnEvent keeps the cycle going: a failed load of a full-screen ad is retried
 * after a growing delay, and a closed one is replaced by a new load. Banner calls and banner
 * events meet in shared flags, so a show may come before its load has finished.
 */
#include "sdk/MediationAdHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"
#include "shell/ScheduleManager.h"

#include <algorithm>

namespace nox {
namespace {

using enum AdEvent::Type;

// Caps the delay that RetryLater asks for at 1 << 6 = 64.
constexpr int MAX_RETRY_EXPONENT = 6;

void Emit(std::string_view event, std::string_view text) {
    LuaManager::Instance().Emit(event, ChunkText(text));
}

// Takes the helper only so that it can be described as a method.
bool NeverCapped(MediationAdHelper&, IgnoredText) {
    return false;
}

} // namespace

NOX_DESCRIBE(MediationAdHelper, "MediationAdHelper") {
    c.About("Drives the ad service: keeps a rewarded video and an interstitial loaded, manages the one "
            "banner, and tells the scripts what happens. Where no ad service is put in, as on a desktop, it "
            "drives a stand-in, which docs/sdk.md describes: each ad loads in a frame, and plays in a few.");
    c.StaticReadOnly("Instance", &MediationAdHelper::Instance).About("The one MediationAdHelper.");
    c.Method("InitHelper()", &MediationAdHelper::InitHelper)
        .About("Starts the service, the first time only.");
    c.Static("ShowDebugger()", &MediationAdHelper::ShowDebugger).About("Opens the service's debugger.");
    c.Static("SetDynamicUserId(userId)", [](IgnoredText) {}).About("Does nothing.");
    c.Static("SetUserId(userId)", [](IgnoredText) {}).About("Does nothing.");
    c.Static("SetSegmentCustoms(key, value)", [](IgnoredText, IgnoredText) {}).About("Does nothing.");
    c.Static("SetSegment()", [] {}).About("Does nothing.");

    c.Method("LoadRewardedVideo()", &MediationAdHelper::LoadRewardedVideo).About("Loads a rewarded video.");
    c.Method("IsRewardedVideoAvailable()", &MediationAdHelper::IsRewardedVideoAvailable)
        .About("Whether a rewarded video is ready.");
    c.Method("IsRewardedVideoPlacementCapped(placementName)", &NeverCapped, std::nullopt)
        .About("Always false.");
    c.Method("ShowRewardedVieo(placementName)", &MediationAdHelper::ShowRewardedVieo, std::nullopt)
        .About("Shows the rewarded video; nothing happens when none is ready.");

    c.Method("LoadInterstitial()", &MediationAdHelper::LoadInterstitial).About("Loads an interstitial.");
    c.Method("IsInterstitialReady()", &MediationAdHelper::IsInterstitialReady)
        .About("Whether an interstitial is ready.");
    c.Method("IsInterstitialPlacementCapped(placementName)", &NeverCapped, std::nullopt)
        .About("Always false.");
    c.Method("ShowInterstitial(placementName)", &MediationAdHelper::ShowInterstitial, std::nullopt)
        .About("Shows the interstitial, if one is ready.");

    // The position comes first here, unlike in AdHelper's loadBanner(name, pos).
    c.Method("LoadBanner(position, placementName)", &MediationAdHelper::LoadBanner,
             MediationAdHelper::BANNER_AT_BOTTOM, std::nullopt)
        .About("Loads the banner at the position, 1 top or 2 bottom; the first call, and the first after "
               "DestroyBanner, fixes it.");
    c.Method("IsBannerReady()", &MediationAdHelper::IsBannerReady).About("Whether the banner is loaded.");
    c.Method("IsBannerPlacementCapped(placementName)", &NeverCapped, std::nullopt).About("Always false.");
    c.Method("ShowBanner()", &MediationAdHelper::ShowBanner)
        .About("Shows the banner; one that is not loaded yet appears when it is.");
    c.Method("HideBanner()", &MediationAdHelper::HideBanner)
        .About("Hides the banner, which must be loaded again before it can be shown again.");
    c.Method("DestroyBanner()", &MediationAdHelper::DestroyBanner).About("Destroys the banner.");
}

MediationAdHelper& MediationAdHelper::Instance() {
    return Service<MediationAdHelper>();
}

void MediationAdHelper::InitHelper() {
    // The exchange sets the flag and gives its old value, so a second call leaves before it
    // touches the service.
    if (std::exchange(_init, true))
        return;
    AdService& ads = AdService::Instance();
    // Set before Initialize, so that even the earliest events find a listener. It captures `this`,
    // so the helper must live as long as the service may call it.
    ads.SetListener([this](const AdEvent& event) { OnEvent(event); });
    // Asks for the bottom whatever bannerPosition holds; CreateBanner asks again with the chosen
    // position once scripts want the banner.
    ads.CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    ads.SetBannerParameter(bannerAdUnitId, "adaptive_banner", "false");
    ads.Initialize([this] { OnInitialized(); });
    Log::Info("MediationAdHelper initializing");
}

void MediationAdHelper::OnInitialized() {
    _isInitAd = true;
    LoadRewardedVideo();
    LoadInterstitial();
    // A first LoadBanner before this point only recorded the position and returned. CreateBanner
    // uses that position now, and LoadBanner, finding isCreateBanner set, ignores its default
    // position and goes on to the load.
    if (isCreateBanner) {
        Log::Info("MediationAdHelper creating the banner that was asked for");
        CreateBanner();
        LoadBanner();
    }
    Log::Info("MediationAdHelper initialized");
}

void MediationAdHelper::ShowDebugger() {
    AdService::Instance().ShowDebugger();
}

// RetryLater takes a pointer to this method and to LoadInterstitial, so both must keep an empty
// parameter list.
void MediationAdHelper::LoadRewardedVideo() {
    AdService::Instance().Load(AdFormat::Rewarded, adVideoId);
    Log::Info("MediationAdHelper loading a rewarded video");
}

bool MediationAdHelper::IsRewardedVideoAvailable() const {
    return AdService::Instance().IsReady(AdFormat::Rewarded, adVideoId);
}

// Unlike ShowInterstitial, it leaves no log line and sends no event when nothing is ready.
void MediationAdHelper::ShowRewardedVieo(IgnoredText) {
    if (IsRewardedVideoAvailable())
        AdService::Instance().Show(AdFormat::Rewarded, adVideoId);
}

void MediationAdHelper::LoadInterstitial() {
    AdService::Instance().Load(AdFormat::Interstitial, adInterstitialId);
}

bool MediationAdHelper::IsInterstitialReady() const {
    return AdService::Instance().IsReady(AdFormat::Interstitial, adInterstitialId);
}

void MediationAdHelper::ShowInterstitial(IgnoredText) {
    if (!IsInterstitialReady()) {
        Log::Info("MediationAdHelper interstitial not ready");
        return;
    }
    // Sent before the service is asked, so it does not prove that the ad appeared. The service's
    // answer follows as evt_InterstitialOnAdShowSucceeded or evt_InterstitialOnAdShowFailed.
    LuaManager::Instance().Emit("evt_InterstitialOnAdShowed");
    AdService::Instance().Show(AdFormat::Interstitial, adInterstitialId);
}

// The first call fixes the position and creates the banner. After HideBanner has destroyed a
// loaded banner, it is created anew at the old position; otherwise the existing one is just loaded
// again. So LoadBanner(1), HideBanner and LoadBanner(2) bring the banner back at the top.
void MediationAdHelper::LoadBanner(int position, IgnoredText) {
    if (!std::exchange(isCreateBanner, true)) {
        // Any value but 1 means the bottom.
        const bool isAtTop = position == BANNER_AT_TOP;
        bannerPosition = isAtTop ? BannerPosition::TopCenter : BannerPosition::BottomCenter;
        // OnInitialized picks up from the two fields set above.
        if (!_isInitAd)
            return;
        Log::Info("MediationAdHelper banner at the {} ({})", isAtTop ? "top" : "bottom", position);
        CreateBanner();
    } else if (_isBannerHidden) {
        CreateBanner();
    }
    // Refreshing stops while a loaded banner is loaded again; PresentBanner turns it back on when
    // the new load arrives and the banner is wanted.
    if (bannerLoad)
        AdService::Instance().SetBannerAutoRefresh(bannerAdUnitId, false);
    Log::Info("MediationAdHelper loading the banner");
    AdService::Instance().Load(AdFormat::Banner, bannerAdUnitId);
}

void MediationAdHelper::ShowBanner() {
    if (bannerLoad)
        PresentBanner();
    // Set in both cases: OnBannerEvent reads it when a load arrives, and ForgetBanner reads it to
    // decide whether to send the hiding event.
    isBannerShowed = true;
}

void MediationAdHelper::HideBanner() {
    // A banner that has not loaded stays in the service, so the next load need not create it.
    // isCreateBanner is left set, which keeps the position.
    if (bannerLoad) {
        AdService::Instance().DestroyBanner(bannerAdUnitId);
        _isBannerHidden = true;
    }
    // Also withdraws a ShowBanner still waiting for its load; scripts get evt_BannerOnAdHided for
    // that too.
    ForgetBanner();
}

void MediationAdHelper::DestroyBanner() {
    AdService::Instance().DestroyBanner(bannerAdUnitId);
    // Cleared before ForgetBanner sends its event, so a listener that calls LoadBanner from there
    // can already fix a new position.
    isCreateBanner = false;
    ForgetBanner();
}

void MediationAdHelper::CreateBanner() {
    AdService::Instance().CreateBanner(bannerAdUnitId, bannerPosition);
    // Keeps the next LoadBanner from creating the banner a second time.
    _isBannerHidden = false;
}

// Callers check bannerLoad first. Nothing else here turns auto-refresh on.
void MediationAdHelper::PresentBanner() {
    AdService::Instance().Show(AdFormat::Banner, bannerAdUnitId);
    AdService::Instance().SetBannerAutoRefresh(bannerAdUnitId, true);
}

void MediationAdHelper::ForgetBanner() {
    bannerLoad = false;
    // Cleared before the event, whose listener may well hide or show the banner itself.
    if (std::exchange(isBannerShowed, false))
        LuaManager::Instance().Emit("evt_BannerOnAdHided");
}

// The format alone picks the handler, which is enough while each format has one ad unit.
void MediationAdHelper::OnEvent(const AdEvent& event) {
    switch (event.format) {
    case AdFormat::Rewarded:
        return OnRewardedEvent(event);
    case AdFormat::Interstitial:
        return OnInterstitialEvent(event);
    case AdFormat::Banner:
        return OnBannerEvent(event);
    }
}

void MediationAdHelper::OnRewardedEvent(const AdEvent& event) {
    switch (event.type) {
    case Loaded:
        retryVideoAttempt = 0;
        return Log::Info("MediationAdHelper rewarded video loaded");
    case LoadFailed:
        // The counter goes in by reference and is raised there; Loaded sets it back to 0, so a
        // later failure starts with the short delay again.
        RetryLater(retryVideoAttempt, &MediationAdHelper::LoadRewardedVideo);
        return Log::Info("MediationAdHelper rewarded video failed to load: {}", event.errorText);
    case Displayed:
        return Emit("evt_RewardedVideoOpened", event.adText);
    // Scripts are not told; the interstitial's handler does send an event for this.
    case DisplayFailed:
        return LoadRewardedVideo();
    case Clicked:
        return Emit("evt_RewardedVideoClicked", event.adText);
    case Hidden:
        // The next load is requested before scripts hear of the close, so it is under way when
        // their listeners run.
        LoadRewardedVideo();
        return Emit("evt_RewardedVideoClosed", event.adText);
    case RewardReceived:
        Log::Info("MediationAdHelper reward received");
        // An amount of 5, the label "coins" and the ad text "x" give `Reward: 5 coins_x`; a script
        // that takes the text apart depends on this layout.
        return Emit("evt_RewardedVideoCompleted",
                    fmt::format("Reward: {} {}_{}", event.rewardAmount, event.rewardLabel, event.adText));
    case RevenuePaid:
        Log::Info("MediationAdHelper rewarded video revenue paid");
        return Emit("evt_RewardedAdRevenuePaid", event.adText);
    default:
        return;
    }
}

void MediationAdHelper::OnInterstitialEvent(const AdEvent& event) {
    switch (event.type) {
    case Loaded:
        retryInterstitialAttempt = 0;
        return Log::Info("MediationAdHelper interstitial loaded");
    case LoadFailed:
        RetryLater(retryInterstitialAttempt, &MediationAdHelper::LoadInterstitial);
        // Scripts know a failed load by the name of a failed show.
        Emit("evt_InterstitialOnAdShowFailed", event.errorText);
        return Log::Info("MediationAdHelper interstitial failed to load: {}", event.errorText);
    case Displayed:
        return Emit("evt_InterstitialOnAdShowSucceeded", event.adText);
    // The same event as for a failed load, but with the ad's text instead of the error's.
    case DisplayFailed:
        LoadInterstitial();
        return Emit("evt_InterstitialOnAdShowFailed", event.adText);
    case Clicked:
        return Emit("evt_InterstitialOnAdClicked", event.adText);
    case Hidden:
        LoadInterstitial();
        return Emit("evt_InterstitialOnAdClosed", event.adText);
    case RevenuePaid:
        Log::Info("MediationAdHelper interstitial revenue paid");
        return Emit("evt_InterstitialAdRevenuePaid", event.adText);
    default:
        return;
    }
}

void MediationAdHelper::OnBannerEvent(const AdEvent& event) {
    switch (event.type) {
    case Loaded:
        // Set before the event goes out, so a listener that asks IsBannerReady gets true.
        bannerLoad = true;
        Log::Info("MediationAdHelper banner loaded");
        // Scripts get this for every load, shown or not.
        Emit("evt_BannerOnAdShowed", event.adText);
        // Both flags are read after the event, because its listener may have called HideBanner or
        // DestroyBanner, which clear them; the banner must not be presented then.
        if (isBannerShowed && bannerLoad)
            PresentBanner();
        return;
    case Clicked:
        return Emit("evt_BannerOnAdClicked", event.adText);
    case RevenuePaid:
        Log::Info("MediationAdHelper banner revenue paid");
        return Emit("evt_BannerAdRevenuePaid", event.adText);
    default:
        return;
    }
}

// Doubles the delay with each failure in a row: the first raises attempts from 0 to 1 and waits 2,
// then come 4, 8, 16, 32, and 64 from the sixth on. Each format has its own counter.
void MediationAdHelper::RetryLater(int& attempts, void (MediationAdHelper::*load)()) {
    attempts = std::min(attempts + 1, MAX_RETRY_EXPONENT);
    // An Error from the scheduler ends here, so the handler that called can still log the failure
    // and tell the scripts. The counter stays raised.
    try {
        ScheduleManager::Instance().Once([this, load] { (this->*load)(); },
                                         static_cast<float>(1 << attempts));
    } catch (const Error& error) {
        Log::Warning("MediationAdHelper will not retry the load: {}", error.what());
    }
}

} // namespace nox
