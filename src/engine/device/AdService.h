#pragma once

#include <functional>
#include <string>

namespace nox {

enum class AdFormat { Rewarded, Interstitial, Banner };

enum class BannerPosition { TopCenter, BottomCenter };

struct AdEvent {
    enum class Type {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Hidden,
        RewardReceived,
        RevenuePaid,
        Expanded,
        Collapsed,
    };

    AdFormat format;
    Type type;
    /// The service's own one-line forms of the ad and, for a failure, of the error.
    std::string adText;
    std::string errorText;
    int rewardAmount = 0;
    std::string rewardLabel;
};

/// An ad-mediation service. Main thread only, and it calls back there, never from within a call.
class AdService {
public:
    static AdService& Instance();

    virtual ~AdService() = default;

    virtual void SetListener(std::function<void(const AdEvent&)> listener) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ShowDebugger() = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// A banner is loaded and shown between these two. Creating one that exists moves it.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
    /// Holds for every banner that is made of the unit.
    virtual void SetBannerParameter(const std::string& unitId, const std::string& key,
                                    const std::string& value) = 0;
    virtual void SetBannerAutoRefresh(const std::string& unitId, bool isOn) = 0;
};

} // namespace nox
