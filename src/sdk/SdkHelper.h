#pragma once

#include "engine/device/AttributionService.h"
#include "engine/device/JavaHost.h"
#include "engine/scene/Component.h"

namespace nox {

/// The bridge to the app's Java side and to the attribution service. The host addresses its messages to
/// this component's object, of which the first lasts for the whole run. Main thread only.
class SdkHelper : public Component {
    NOX_CLASS(SdkHelper, Component);

public:
    /// Throws while there is none, as in the start hooks.
    static SdkHelper& Instance();

    // Until a bridge has been created, these three only log.
    static void FBInit();
    /// The answer comes as the message `FacebookToken`.
    static void FBLogin();
    /// The answer comes as the message `FacebookShareCallBack`.
    static void FBShare(const std::string& json);

    /// Starts the attribution service, at every call.
    static void AttributionLaunched(bool isTest);
    static void SetAttributionRevenueEvent(const std::string& name, float revenue,
                                           const std::string& currency);
    /// `context` is "key,value,key,value"; a last key without a value is dropped.
    static void SentAttributionEvent(const std::string& name, std::string_view context = {});
    /// Takes the service's device id. Without one it asks for the advertising id, which arrives later.
    static void SetAttributionID();
    static std::string GetAttributionID();
    /// Any thread may call it.
    static void AttributionChangedCallback(const AttributionRecord& attribution);

    /// Opens the game's page in the store.
    static void JumpGoogleReview();

    /// A value of the app's manifest.
    static JavaText getMetaData(const JavaText& key);
    static JavaText getDeviceID();
    static JavaText getBrand();
    static JavaText getModel();
    static JavaText getOs();
    static bool isPad();

    void logEvent(const JavaText& name, const JavaText& arg);

    // The host's messages.

    /// Runs `s` as Lua. The host is part of the app, and relies on being trusted like its scripts.
    void evalString(std::string_view s);
    void FacebookToken(std::string_view loginInfo);
    void FacebookShareCallBack(std::string_view result);
    void onActivityDestroy(std::string_view info);
    void onActivityPause(std::string_view info);
    void onActivityResume(std::string_view info);
    void onLowMemory();

private:
    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;
    /// The system's warning reaches the scripts as the host's message does.
    void OnApplicationLowMemory() override { onLowMemory(); }
};

} // namespace nox
