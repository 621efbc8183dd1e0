#pragma once

#include "engine/device/JavaHost.h"
#include "engine/device/PushService.h"
#include "engine/reflect/Object.h"

namespace nox {

/// Local notifications on the game's one channel, and the push token. Main thread only.
class MobileNotificationsMgr : public Object {
    NOX_CLASS(MobileNotificationsMgr, Object);

public:
    static MobileNotificationsMgr& Instance();

    bool isCanUsePushService = false;

    /// Asks the user unless it is granted. The answer is not reported.
    void AskPermission();
    /// Registers the channel, unless it exists.
    void SetAndroidNotificationChannel();
    void DeleteNotificationChannel();

    /// `fireTime` is in seconds from now.
    void PushNotification(const std::string& title, const std::string& text, int fireTime,
                          const std::string& intentData);
    void CancelAllScheduledNotifications();
    void CancelAllNotifications();
    /// The data of the notification that launched the app, if one did.
    JavaText getNotificationIntentData();

    /// Finds out whether push messages work here. If so it acquires the token, and otherwise it makes
    /// ready for local notifications.
    void CheckGooglePlay();
    /// Does nothing unless the service can be used. The scripts get `evt_GetPushToken` when it has arrived.
    void AcquireToken();
    const std::string& GetToken() const { return token; }
    bool IsCanUsePushService() const { return isCanUsePushService; }

private:
    void OnChecked(PushStatus status);

    const std::string androidChannelId = "Lumora_Android_Channel";
    const std::string androidChannelName = "Lumora_Android_Channel";
    const std::string androidChannelDescription = "Lumora_Android_Channel";
    int dependencyStatus = static_cast<int>(PushStatus::Other);
    /// Never logged.
    std::string token;
};

} // namespace nox
