/*
 * Plays the part of an ad service without any ads. State is kept per format and unit in `_units`:
 * `Load` makes a unit ready, `Show` uses that up, and `IsReady` reads it. The outcomes of loads
 * and shows are posted to the `Mailbox`, and reach the listener through `Raise` after the call has
 * returned.
 */
#include "engine/device/DesktopAds.h"

#include "engine/base/Log.h"
#include "engine/device/Provide.h"
#include "engine/scene/Mailbox.h"

namespace nox {
namespace {

using enum AdEvent::Type;

constexpr int REWARD_AMOUNT = 10;
constexpr const char* REWARD_LABEL = "coins";

std::string_view NameOf(AdFormat format) {
    // In the order of `AdFormat`, whose value is the index; a new format needs a name here.
    constexpr std::string_view NAMES[] = {"rewarded", "interstitial", "banner"};
    return NAMES[static_cast<size_t>(format)];
}

// `Loaded` is a placeholder, since `Load` and `Play` set the real type. The reward is filled in
// for every format.
AdEvent EventOf(AdFormat format, const std::string& unitId, const std::optional<std::string>& error) {
    return {.format = format,
            .type = Loaded,
            .adText = fmt::format("[Ad unit: {}, format: {}, network: desktop]", unitId, NameOf(format)),
            .errorText = error.value_or(""),
            .rewardAmount = REWARD_AMOUNT,
            .rewardLabel = REWARD_LABEL};
}

} // namespace

AdService& AdService::Instance() {
    return ProvidedOr<AdService, DesktopAds>();
}

void DesktopAds::Raise(const AdEvent& event) const {
    if (_listener)
        _listener(event);
}

void DesktopAds::SetListener(std::function<void(const AdEvent&)> listener) {
    _listener = std::move(listener);
}

void DesktopAds::Initialize(std::function<void()> onInitialized) {
    Log::Info("[ads] initialize");
    Mailbox::Main().Post(std::move(onInitialized));
}

void DesktopAds::ShowDebugger() {
    Log::Info("[ads] show debugger");
}

void DesktopAds::Load(AdFormat format, const std::string& unitId) {
    Log::Info("[ads] load {}", NameOf(format));
    Unit& unit = _units[{format, unitId}];
    // A banner loads only once it has been created, and that failure goes before `loadError`.
    const auto error = format == AdFormat::Banner && !unit.hasBanner ? "there is no banner" : loadError;
    AdEvent event = EventOf(format, unitId, error);
    event.type = error ? LoadFailed : Loaded;
    // The task can keep `&unit`, as a map's entries stay in place when others are added, and none
    // is erased here.
    Mailbox::Main().Post([this, &unit, event, bannersDestroyed = unit.bannersDestroyed] {
        // A load begun at count 0 finds 1 if the banner was destroyed meanwhile, and then neither
        // marks the unit ready nor tells the listener.
        if (unit.bannersDestroyed != bannersDestroyed)
            return;
        unit.isReady |= event.type == Loaded;
        Raise(event);
    });
}

bool DesktopAds::IsReady(AdFormat format, const std::string& unitId) {
    return _units[{format, unitId}].isReady;
}

void DesktopAds::Show(AdFormat format, const std::string& unitId) {
    Log::Info("[ads] show {}", NameOf(format));
    // Used up even if `displayError` makes the show fail, so another show needs another load.
    const bool wasReady = std::exchange(_units[{format, unitId}].isReady, false);
    const auto error = wasReady ? displayError : "the ad is not ready";
    const AdEvent event = EventOf(format, unitId, error);
    if (format == AdFormat::Banner) {
        // A banner that fails to show raises nothing.
        if (!error)
            Play(event, {RevenuePaid});
    } else if (error) {
        Play(event, {DisplayFailed});
    } else if (format == AdFormat::Rewarded) {
        Play(event, {Displayed, RevenuePaid, RewardReceived, Hidden});
    } else {
        Play(event, {Displayed, RevenuePaid, Hidden});
    }
}

void DesktopAds::Play(AdEvent event, std::vector<AdEvent::Type> types) {
    if (types.empty())
        return;
    event.type = types.front();
    types.erase(types.begin());
    Mailbox::Main().Post([this, event, types] {
        // Posted before the listener runs, so the rest of the sequence is ahead of anything the
        // listener posts.
        Play(event, types);
        Raise(event);
    });
}

void DesktopAds::CreateBanner(const std::string& unitId, BannerPosition position) {
    Log::Info("[ads] create banner at the {}", position == BannerPosition::TopCenter ? "top" : "bottom");
    _units[{AdFormat::Banner, unitId}].hasBanner = true;
}

void DesktopAds::DestroyBanner(const std::string& unitId) {
    Log::Info("[ads] destroy banner");
    Unit& unit = _units[{AdFormat::Banner, unitId}];
    // Only the count outlives the banner; readiness goes back to false.
    unit = {.bannersDestroyed = unit.bannersDestroyed + 1};
}

void DesktopAds::SetBannerParameter(const std::string&, const std::string& key, const std::string& value) {
    Log::Info("[ads] {}={}", key, value);
}

void DesktopAds::SetBannerAutoRefresh(const std::string&, bool isOn) {
    Log::Info("[ads] {} refreshing", isOn ? "start" : "stop");
}

} // namespace nox
