/*
 * Connects scripts with the app's Java classes and with the attribution service, in both
 * directions. Outgoing calls are mostly static and go through a JavaClass or AttributionService;
 * the Java side's messages arrive at the first SdkHelper object, which passes most of them on as
 * Lua events and only logs a share's outcome. The social calls need that object's OnCreate to have
 * run, since it looks up the class they use. The state shared by the static methods is in
 * SdkState, where the attribution id has its own lock because its callback can outlive the
 * application.
 */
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
    // Returns a copy made under the lock, so the caller never holds a reference to text that
    // another thread is replacing.
    std::string Get() const {
        const std::lock_guard lock(_mutex);
        return _text;
    }

    // A missing text is stored as an empty one, so readers see a single form of "no id".
    void Set(const std::optional<std::string>& text) {
        const std::lock_guard lock(_mutex);
        _text = text.value_or("");
    }

private:
    // Mutable, because Get is const and still has to lock.
    mutable std::mutex _mutex;
    std::string _text;
};

/// The class-wide fields.
struct SdkState {
    // Null until the first SdkHelper is created; the FB calls check it before each use.
    std::unique_ptr<JavaClass> Fbjc;
    // Becomes true only after FacebookInit has been sent, so a login or share tried without Fbjc
    // leaves it false and the next one tries to start the SDK again.
    bool _fbInit = false;
    // Empty before the first AttributionLaunched; each later call replaces it as a whole.
    std::optional<AttributionConfig> attributionConfig;
    /// Shared with the service's callback, which may come after the application has ended.
    const std::shared_ptr<SharedText> attributionID = std::make_shared<SharedText>();
};

SdkState& State() {
    return Service<SdkState>();
}

// Looks the class up anew for each getter and lets it go at the end of the call, unlike Fbjc,
// which is kept.
std::unique_ptr<JavaClass> DeviceClass() {
    return JavaHost::Instance().FindClass(HostClasses::DEVICE);
}

// The url may be absent, which is logged as such; the link is not passed to the scripts.
void LogDeepLink(const std::optional<std::string>& url) {
    Log::Info("Deferred deeplink reported!");
    Log::Info(url ? "Deeplink URL: " + *url : "Deeplink URL is null!");
}

// The log drops the prefix up to the first underscore: "evt_onActivityPause" has it at 3, so the
// text from 4 on, "onActivityPause", is logged. A name without an underscore would be logged
// whole, since npos + 1 is 0. The info goes to the log only; the event reaches the scripts without
// it.
void ReportActivity(std::string_view event, std::string_view info) {
    Log::Info("lua {}: {}", event.substr(event.find('_') + 1), info);
    LuaManager::Instance().Emit(event);
}

} // namespace

NOX_DESCRIBE(SdkHelper, "SdkHelper") {
    c.About(
        "The bridge to the app's Java side and to the attribution service; the Java side's messages "
        "reach its object, of which the first lasts for the whole run. Without a Java side (nox run without "
        "--java) and without an attribution service put in, as on a desktop, stand-ins answer, which "
        "docs/sdk.md describes: fixed device facts, and a login or share that succeeds in the next frame.");
    c.StaticReadOnly("Instance", &SdkHelper::Instance)
        .About("The first SdkHelper; an error while there is none.");
    c.Static("FBInit()", &SdkHelper::FBInit).About("Starts the social network's SDK.");
    c.Static("FBLogin()", &SdkHelper::FBLogin)
        .About("Logs in to the social network; the answer comes as the message FacebookToken.");
    c.Static("FBShare(json)", &SdkHelper::FBShare)
        .About("Shares what the JSON describes; the answer comes as the message FacebookShareCallBack.");

    // Reads the state at each access, so scripts see the configuration of the latest launch.
    c.StaticReadOnly("attributionConfig", [] {
         return State().attributionConfig;
     }).About("How the attribution service was started; nil before AttributionLaunched.");
    // Scripts may also assign the id; the text goes through the same lock as the service's answer.
    c.StaticProperty("attributionID", &SdkHelper::GetAttributionID, [](const std::string& id) {
         State().attributionID->Set(id);
     }).About("The attribution service's device id, or the advertising id; empty while there is none.");
    c.Static("AttributionLaunched(isTest)", &SdkHelper::AttributionLaunched)
        .About("Starts the attribution service, in the sandbox when isTest is true, at every call.");
    c.Static("SetAttributionRevenueEvent(name, revenue, currency)", &SdkHelper::SetAttributionRevenueEvent)
        .About("Tracks an event with its revenue in the currency.");
    c.Static("SentAttributionEvent(name, context)", &SdkHelper::SentAttributionEvent, "")
        .About("Tracks an event; context is \"key,value,key,value\", and a last key without a value is "
               "dropped.");
    c.Static("SetAttributionID()", &SdkHelper::SetAttributionID)
        .About(
            "Takes the service's device id; without one it asks for the advertising id, which comes later.");
    c.Static("GetAttributionID()", &SdkHelper::GetAttributionID).About("The same as attributionID.");
    c.Static("AttributionChangedCallback(attribution)", &SdkHelper::AttributionChangedCallback)
        .About("What the service calls with a new AttributionRecord.");

    c.Static("JumpGoogleReview()", &SdkHelper::JumpGoogleReview).About("Opens the game's page in the store.");
    c.Static("getMetaData(key)", &SdkHelper::getMetaData)
        .About("The value of the key in the app's manifest; nil when there is none.");
    c.Static("getDeviceID()", &SdkHelper::getDeviceID).About("The device's id.");
    c.Static("getBrand()", &SdkHelper::getBrand).About("The device's brand.");
    c.Static("getModel()", &SdkHelper::getModel).About("The device's model.");
    c.Static("getOs()", &SdkHelper::getOs).About("What the device says of its system.");
    c.Static("isPad()", &SdkHelper::isPad).About("Whether the device is a tablet.");

    // Scripts that are written for several platforms call these.
    c.Static("isAndroid()", [] { return true; }).About("Always true.");
    c.Static("isIos()", [] { return false; }).About("Always false.");
    c.Static("isEditor()", [] { return false; }).About("Always false.");
    c.Static("LoginApple()", [] {}).About("Does nothing.");
    c.Static("InitGame()", [] {}).About("Does nothing.");
    c.Static("AttributionEvent()", [] {}).About("Does nothing.");
    c.Static("GetKeyChainUser()", [] { return std::string(); }).About("Always empty.");
    c.Static("SetKeyChainUser(userId, uuid)", [](IgnoredText, IgnoredText) {}).About("Does nothing.");
    c.Static("DeleteKeyChainUser()", [] {}).About("Does nothing.");

    // From here on the entries are methods of the object rather than statics, since the Java
    // side's messages are addressed to the object.
    c.Method("logEvent(name, arg)", &SdkHelper::logEvent)
        .About("Sends an event with its argument to the app's analytics.");
    c.Method("evalString(s)", &SdkHelper::evalString)
        .About("The Java side's message: runs s as Lua, containing its errors.");
    c.Method("FacebookToken(loginInfo)", &SdkHelper::FacebookToken)
        .About("The Java side's message: sends the scripts \"evt_faceBookLogin\" with the login's text.");
    c.Method("FacebookShareCallBack(result)", &SdkHelper::FacebookShareCallBack)
        .About("The Java side's message: logs the outcome of a share.");
    c.Method("onActivityDestroy(info)", &SdkHelper::onActivityDestroy)
        .About("The Java side's message: logs it and sends the scripts \"evt_onActivityDestroy\".");
    c.Method("onActivityPause(info)", &SdkHelper::onActivityPause)
        .About("The Java side's message: logs it and sends the scripts \"evt_onActivityPause\".");
    c.Method("onActivityResume(info)", &SdkHelper::onActivityResume)
        .About("The Java side's message: logs it and sends the scripts \"evt_onActivityResume\".");
    c.Method("onLowMemory()", &SdkHelper::onLowMemory)
        .About("Sends the scripts \"evt_onLowMemory\"; the system's warning does the same.");
}

SdkHelper& SdkHelper::Instance() {
    return FirstInstance<SdkHelper>::Get();
}

void SdkHelper::OnCreate() {
    // An SdkHelper whose claim fails leaves the shared state alone, so a second object does not
    // replace the class that the first one found.
    if (FirstInstance<SdkHelper>::Claim(*this))
        State().Fbjc = JavaHost::Instance().FindClass(HostClasses::SOCIAL);
}

// Only logs. The scripts hear of a pause through the Java side's message onActivityPause.
void SdkHelper::OnApplicationPause(bool isPaused) {
    Log::Info("SdkHelper OnApplicationPause {}", ToTitleText(isPaused));
}

// Sends FacebookInit at every call while Fbjc is set; the check against starting twice is in
// FBLogin and FBShare. The flag is set after the call, so an exception from it leaves the flag
// false.
void SdkHelper::FBInit() {
    Log::Info("FBInit");
    if (State().Fbjc) {
        State().Fbjc->Call("FacebookInit");
        State()._fbInit = true;
    }
}

// Starts the SDK first if no script has done so. Fbjc is checked again here because FBInit returns
// quietly when there is no class, and then the login is only logged.
void SdkHelper::FBLogin() {
    if (!State()._fbInit)
        FBInit();
    Log::Info("FBLogin");
    if (State().Fbjc)
        State().Fbjc->Call("FacebookLogin");
}

// Starts the SDK on demand as FBLogin does. The JSON is handed to the Java side as it came,
// without being parsed here.
void SdkHelper::FBShare(const std::string& json) {
    if (!State()._fbInit)
        FBInit();
    NLog::Log(SHARE_COLOR, "Facebook 分享内容 " + json);
    if (State().Fbjc)
        State().Fbjc->Call("doShare", {json});
}

void SdkHelper::AttributionLaunched(bool isTest) {
    Log::Info("AttributionLaunched {}", ToTitleText(isTest));
    // The whole configuration is built anew, so nothing of an earlier launch stays. It is stored
    // before Start, so what scripts read as attributionConfig is what the service was started
    // with.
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
    // Comes after Start, so the device id is asked of a service that has its configuration. It
    // also clears an id left from an earlier launch if the service has none now.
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
    // Takes the pieces in pairs: "a,1,b" splits into three, i = 0 adds (a, 1), and i = 2 stops
    // because 3 < 3 is false, so b is dropped. Comparing i + 1 rather than size() - 1 keeps the
    // unsigned arithmetic right for an empty list. A comma cannot be part of a value, since it
    // shifts the pairs after it, and a repeated key is added again.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2)
        event.partnerParameters.emplace_back(pieces[i], pieces[i + 1]);
    AttributionService::Instance().Track(event);
}

void SdkHelper::SetAttributionID() {
    AttributionService& service = AttributionService::Instance();
    // The callback captures this pointer and not the state, so the text stays alive for an answer
    // that comes after SdkState is gone.
    const std::shared_ptr<SharedText> stored = State().attributionID;
    const std::string deviceId = service.DeviceId().value_or("");
    // Stored even when empty, and before the request: an answer that came at once would otherwise
    // be overwritten by the empty text.
    stored->Set(deviceId);
    if (deviceId.empty())
        service.RequestAdvertisingId([stored](const std::optional<std::string>& id) { stored->Set(id); });
}

// Can be empty while the request for the advertising id is still under way, so a caller that needs
// the id has to ask again later.
std::string SdkHelper::GetAttributionID() {
    return State().attributionID->Get();
}

// Touches none of SdkState and only logs, which is what lets the service call it from any thread.
// Fields without a value are left out of the log.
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
    // STORE_PAGE ends in "id=", so the application's identifier completes it, as in
    // "id=com.example.game".
    Browser::Instance().Open(std::string(STORE_PAGE) + Application::Instance().identifier);
}

// The answer can be a null text, which scripts see as nil, when the manifest lacks the key.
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

// The event's name has a capital B in "faceBook"; listeners have to use that exact spelling.
void SdkHelper::FacebookToken(std::string_view loginInfo) {
    LuaManager::Instance().Emit("evt_faceBookLogin", ChunkText(loginInfo));
}

// Unlike FacebookToken it sends no event, so scripts do not learn the outcome.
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

// Reached both by the Java side's message and by OnApplicationLowMemory, so scripts should cope
// with the event coming twice for one shortage.
void SdkHelper::onLowMemory() {
    LuaManager::Instance().Emit("evt_onLowMemory");
}

} // namespace nox
