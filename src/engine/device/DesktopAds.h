#pragma once

#include "engine/device/AdService.h"

#include <map>
#include <optional>
#include <vector>

namespace nox {

/// Stands in for the ad service: it logs each call behind "[ads] ", draws nothing, and answers with one
/// event a frame. Its viewer watches every ad to the end.
class DesktopAds : public AdService {
public:
    /// While set, loads or shows fail with this text.
    std::optional<std::string> loadError;
    std::optional<std::string> displayError;

    /// Tells the listener at once, as of a click.
    void Raise(const AdEvent& event) const;

    void SetListener(std::function<void(const AdEvent&)> listener) override;
    void Initialize(std::function<void()> onInitialized) override;
    void ShowDebugger() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) override;
    void Show(AdFormat format, const std::string& unitId) override;
    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void DestroyBanner(const std::string& unitId) override;
    void SetBannerParameter(const std::string& unitId, const std::string& key,
                            const std::string& value) override;
    void SetBannerAutoRefresh(const std::string& unitId, bool isOn) override;

private:
    struct Unit {
        bool isReady = false;
        bool hasBanner = false;
        /// Tells a load whether the banner that it was for has gone since.
        int bannersDestroyed = 0;
    };

    void Play(AdEvent event, std::vector<AdEvent::Type> types);

    std::function<void(const AdEvent&)> _listener;
    std::map<std::pair<AdFormat, std::string>, Unit> _units;
};

} // namespace nox
