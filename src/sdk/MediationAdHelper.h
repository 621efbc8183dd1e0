#pragma once

#include "engine/device/AdService.h"
#include "engine/reflect/Object.h"
#include "sdk/IgnoredText.h"
#include "shell/BuildSettings.h"

namespace nox {

/// Drives the ad service: keeps a rewarded video and an interstitial loaded, manages the one banner, and
/// tells the scripts what happens. Main thread only.
class MediationAdHelper : public Object {
    NOX_CLASS(MediationAdHelper, Object);

public:
    static constexpr int BANNER_AT_TOP = 1;
    static constexpr int BANNER_AT_BOTTOM = 2;

    static MediationAdHelper& Instance();

    /// Starts the service, the first time only.
    void InitHelper();
    static void ShowDebugger();

    void LoadRewardedVideo();
    bool IsRewardedVideoAvailable() const;
    /// Does nothing when no video is ready. Scripts rely on the spelling.
    void ShowRewardedVieo(IgnoredText placementName = {});

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial(IgnoredText placementName = {});

    /// The first call, and the first after `DestroyBanner`, fixes the position.
    void LoadBanner(int position = BANNER_AT_BOTTOM, IgnoredText placementName = {});
    bool IsBannerReady() const { return bannerLoad; }
    /// A banner that is not loaded yet appears when it is.
    void ShowBanner();
    /// The banner must be loaded again before it can be shown again.
    void HideBanner();
    void DestroyBanner();

private:
    void OnInitialized();
    void OnEvent(const AdEvent& event);
    void OnRewardedEvent(const AdEvent& event);
    void OnInterstitialEvent(const AdEvent& event);
    void OnBannerEvent(const AdEvent& event);

    void RetryLater(int& attempts, void (MediationAdHelper::*load)());
    void CreateBanner();
    void PresentBanner();
    void ForgetBanner();

    bool _init = false;
    bool _isInitAd = false;
    bool bannerLoad = false;
    /// The scripts want the banner on screen, loaded or not.
    bool isBannerShowed = false;
    /// The scripts have asked for the banner, and its position is fixed.
    bool isCreateBanner = false;
    /// `HideBanner` has destroyed the service's banner, so the next load must create it again.
    bool _isBannerHidden = false;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    const std::string adVideoId{BuildSettings::REWARDED_AD_UNIT};
    const std::string adInterstitialId{BuildSettings::INTERSTITIAL_AD_UNIT};
    const std::string bannerAdUnitId{BuildSettings::BANNER_AD_UNIT};
    int retryVideoAttempt = 0;
    int retryInterstitialAttempt = 0;
};

} // namespace nox
