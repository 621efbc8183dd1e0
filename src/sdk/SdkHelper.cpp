#include "sdk/SdkHelper.h"

#include "engine/base/Log.h"
#include "engine/device/Browser.h"
#include "engine/lua/Chunk.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Application.h"
#include "scripting/LuaManager.h"
#include "sdk/HostClasses.h"
#include "sdk/IgnoredText.h"
#include "shell/BuildSettings.h"
#include "shell/FirstInstance.h"
#include "shell/NLog.h"

#include <mutex>

namespace nox {
namespace {

constexpr std::string_view STORE_PAGE = "https://play.google.com/store/apps/details?id=";
constexpr Color SHARE_COLOR{1, 0.92156863f, 0.015686275f, 1};

/// A text that any thread may read or write.
class SharedText {
public:
    std::string Get() const {
        const std::lock_guard lock(_mutex);
        return _text;
    }

    void Set(const std::optional<std::string>& text) {
        const std::lock_guard lock(_mutex);
        _text = text.value_or("");
    }

private:
    mutable std::mutex _mutex;
    std::string _text;
};

/// The class-wide fields.
struct SdkState {
    std::unique_ptr<JavaClass> Fbjc;
    bool _fbInit = false;
    std::optional<AttributionConfig> attributionConfig;
    /// Shared with the service's callback, which may come after the application has ended.
    const std::shared_ptr<SharedText> attributionID = std::make_shared<SharedText>();
};

SdkState& State() {
    return Service<SdkState>();
}

std::unique_ptr<JavaClass> DeviceClass() {
    return JavaHost::Instance().FindClass(HostClasses::DEVICE);
}

void LogDeepLink(const std::optional<std::string>& url) {
    Log::Info("Deferred deeplink reported!");
    Log::Info(url ? "Deeplink URL: " + *url : "Deeplink URL is null!");
}

void ReportActivity(std::string_view event, std::string_view info) {
    Log::Info("lua {}: {}", event.substr(event.find('_') + 1), info);
    LuaManager::Instance().Emit(event);
}

} // namespace

NOX_DESCRIBE(SdkHelper, "SdkHelper") {
    c.StaticReadOnly("Instance", &SdkHelper::Instance);
    c.Static("FBInit()", &SdkHelper::FBInit);
    c.Static("FBLogin()", &SdkHelper::FBLogin);
    c.Static("FBShare(json)", &SdkHelper::FBShare);

    c.StaticReadOnly("attributionConfig", [] { return State().attributionConfig; });
    c.StaticProperty("attributionID", &SdkHelper::GetAttributionID,
                     [](const std::string& id) { State().attributionID->Set(id); });
    c.Static("AttributionLaunched(isTest)", &SdkHelper::AttributionLaunched);
    c.Static("SetAttributionRevenueEvent(name, revenue, currency)", &SdkHelper::SetAttributionRevenueEvent);
    c.Static("SentAttributionEvent(name, context)", &SdkHelper::SentAttributionEvent, "");
    c.Static("SetAttributionID()", &SdkHelper::SetAttributionID);
    c.Static("GetAttributionID()", &SdkHelper::GetAttributionID);
    c.Static("AttributionChangedCallback(attribution)", &SdkHelper::AttributionChangedCallback);

    c.Static("JumpGoogleReview()", &SdkHelper::JumpGoogleReview);
    c.Static("getMetaData(key)", &SdkHelper::getMetaData);
    c.Static("getDeviceID()", &SdkHelper::getDeviceID);
    c.Static("getBrand()", &SdkHelper::getBrand);
    c.Static("getModel()", &SdkHelper::getModel);
    c.Static("getOs()", &SdkHelper::getOs);
    c.Static("isPad()", &SdkHelper::isPad);

    // Scripts that are written for several platforms call these.
    c.Static("isAndroid()", [] { return true; });
    c.Static("isIos()", [] { return false; });
    c.Static("isEditor()", [] { return false; });
    c.Static("LoginApple()", [] {});
    c.Static("InitGame()", [] {});
    c.Static("AttributionEvent()", [] {});
    c.Static("GetKeyChainUser()", [] { return std::string(); });
    c.Static("SetKeyChainUser(userId, uuid)", [](IgnoredText, IgnoredText) {});
    c.Static("DeleteKeyChainUser()", [] {});

    c.Method("logEvent(name, arg)", &SdkHelper::logEvent);
    c.Method("evalString(s)", &SdkHelper::evalString);
    c.Method("FacebookToken(loginInfo)", &SdkHelper::FacebookToken);
    c.Method("FacebookShareCallBack(result)", &SdkHelper::FacebookShareCallBack);
    c.Method("onActivityDestroy(info)", &SdkHelper::onActivityDestroy);
    c.Method("onActivityPause(info)", &SdkHelper::onActivityPause);
    c.Method("onActivityResume(info)", &SdkHelper::onActivityResume);
    c.Method("onLowMemory()", &SdkHelper::onLowMemory);
}

SdkHelper& SdkHelper::Instance() {
    return FirstInstance<SdkHelper>::Get();
}

void SdkHelper::OnCreate() {
    if (FirstInstance<SdkHelper>::Claim(*this))
        State().Fbjc = JavaHost::Instance().FindClass(HostClasses::SOCIAL);
}

void SdkHelper::OnApplicationPause(bool isPaused) {
    Log::Info("SdkHelper OnApplicationPause {}", ToTitleText(isPaused));
}

void SdkHelper::FBInit() {
    Log::Info("FBInit");
    if (State().Fbjc) {
        State().Fbjc->Call("FacebookInit");
        State()._fbInit = true;
    }
}

void SdkHelper::FBLogin() {
    if (!State()._fbInit)
        FBInit();
    Log::Info("FBLogin");
    if (State().Fbjc)
        State().Fbjc->Call("FacebookLogin");
}

void SdkHelper::FBShare(const std::string& json) {
    if (!State()._fbInit)
        FBInit();
    NLog::Log(SHARE_COLOR, "Facebook 分享内容 " + json);
    if (State().Fbjc)
        State().Fbjc->Call("doShare", {json});
}

void SdkHelper::AttributionLaunched(bool isTest) {
    Log::Info("AttributionLaunched {}", ToTitleText(isTest));
    State().attributionConfig = AttributionConfig{
        .appToken = std::string(BuildSettings::ATTRIBUTION_TOKEN),
        .isSandbox = isTest,
        .isVerbose = true,
        .urlStrategy = "china",
        .onLog = [](const std::string& line) { Log::Info("[attribution] {}", line); },
        .onDeferredDeepLink = LogDeepLink,
        .onAttributionChanged = AttributionChangedCallback,
    };
    AttributionService::Instance().Start(*State().attributionConfig);
    SetAttributionID();
}

void SdkHelper::SetAttributionRevenueEvent(const std::string& name, float revenue,
                                           const std::string& currency) {
    AttributionService::Instance().Track({.name = name, .revenue = TrackedEvent::Revenue{revenue, currency}});
}

void SdkHelper::SentAttributionEvent(const std::string& name, std::string_view context) {
    Log::Info("SentAttributionEvent {}", name);
    TrackedEvent event{.name = name};
    const std::vector<std::string> pieces = Split(context, ',');
    for (size_t i = 0; i + 1 < pieces.size(); i += 2)
        event.partnerParameters.emplace_back(pieces[i], pieces[i + 1]);
    AttributionService::Instance().Track(event);
}

void SdkHelper::SetAttributionID() {
    AttributionService& service = AttributionService::Instance();
    const std::shared_ptr<SharedText> stored = State().attributionID;
    const std::string deviceId = service.DeviceId().value_or("");
    stored->Set(deviceId);
    if (deviceId.empty())
        service.RequestAdvertisingId([stored](const std::optional<std::string>& id) { stored->Set(id); });
}

std::string SdkHelper::GetAttributionID() {
    return State().attributionID->Get();
}

void SdkHelper::AttributionChangedCallback(const AttributionRecord& attribution) {
    const auto log = [](std::string_view label, const std::optional<std::string>& value) {
        if (value)
            Log::Info("{}: {}", label, *value);
    };
    Log::Info("Attribution changed!");
    log("Tracker name", attribution.trackerName);
    log("Tracker token", attribution.trackerToken);
    log("Network", attribution.network);
    log("Campaign", attribution.campaign);
    log("Adgroup", attribution.adgroup);
    log("Creative", attribution.creative);
    log("Click label", attribution.clickLabel);
    log("ADID", attribution.adid);
}

void SdkHelper::JumpGoogleReview() {
    Browser::Instance().Open(std::string(STORE_PAGE) + Application::Instance().identifier);
}

JavaText SdkHelper::getMetaData(const JavaText& key) {
    return DeviceClass()->CallForText("getMetaData", {key});
}

JavaText SdkHelper::getDeviceID() {
    return DeviceClass()->CallForText("getDeviceID");
}

JavaText SdkHelper::getBrand() {
    return DeviceClass()->CallForText("getBrand");
}

JavaText SdkHelper::getModel() {
    return DeviceClass()->CallForText("getModel");
}

JavaText SdkHelper::getOs() {
    return DeviceClass()->CallForText("getOs");
}

bool SdkHelper::isPad() {
    return DeviceClass()->CallForFlag("isPad");
}

void SdkHelper::logEvent(const JavaText& name, const JavaText& arg) {
    JavaHost::Instance().FindClass(HostClasses::ANALYTICS)->Call("logEvent", {name, arg});
}

void SdkHelper::evalString(std::string_view s) {
    LuaManager::Instance().DoString(s);
}

void SdkHelper::FacebookToken(std::string_view loginInfo) {
    LuaManager::Instance().Emit("evt_faceBookLogin", ChunkText(loginInfo));
}

void SdkHelper::FacebookShareCallBack(std::string_view result) {
    Log::Info("FacebookShareCallBack: {}", result);
}

void SdkHelper::onActivityDestroy(std::string_view info) {
    ReportActivity("evt_onActivityDestroy", info);
}

void SdkHelper::onActivityPause(std::string_view info) {
    ReportActivity("evt_onActivityPause", info);
}

void SdkHelper::onActivityResume(std::string_view info) {
    ReportActivity("evt_onActivityResume", info);
}

void SdkHelper::onLowMemory() {
    LuaManager::Instance().Emit("evt_onLowMemory");
}

} // namespace nox
