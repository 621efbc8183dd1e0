#include "sdk/MobileNotificationsMgr.h"

#include "engine/base/Services.h"
#include "engine/device/NotificationService.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Mailbox.h"
#include "scripting/LuaManager.h"

namespace nox {
namespace {

constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";
constexpr const char* INTENT_DATA_EXTRA = "f3";

/// A reply that goes on with `next` on the main thread, or logs there that `what` failed.
template <class T>
PushService::Reply<T> OnMainThread(const char* what, std::function<void(const T&)> next) {
    return [=, mailbox = Mailbox::Main()](const PushAnswer<T>& answer) {
        mailbox.Post([=] {
            if (answer.error)
                throw Error("{} failed: {}", what, *answer.error);
            next(answer.value);
        });
    };
}

} // namespace

NOX_DESCRIBE(MobileNotificationsMgr, "MobileNotificationsMgr") {
    c.StaticReadOnly("Instance", &MobileNotificationsMgr::Instance);
    c.Field("isCanUsePushService", &MobileNotificationsMgr::isCanUsePushService);
    c.ReadOnly("dependencyStatus", &MobileNotificationsMgr::dependencyStatus);
    c.Method("AskPermission()", &MobileNotificationsMgr::AskPermission);
    c.Method("SetAndroidNotificationChannel()", &MobileNotificationsMgr::SetAndroidNotificationChannel);
    c.Method("DeleteNotificationChannel()", &MobileNotificationsMgr::DeleteNotificationChannel);
    c.Method("PushNotification(title, text, fireTime, intentData)", &MobileNotificationsMgr::PushNotification,
             "");
    c.Method("CancelAllScheduledNotifications()", &MobileNotificationsMgr::CancelAllScheduledNotifications);
    c.Method("CancelAllNotifications()", &MobileNotificationsMgr::CancelAllNotifications);
    c.Method("getNotificationIntentData()", &MobileNotificationsMgr::getNotificationIntentData);
    c.Method("CheckGooglePlay()", &MobileNotificationsMgr::CheckGooglePlay);
    c.Method("AcquireToken()", &MobileNotificationsMgr::AcquireToken);
    c.Method("GetToken()", &MobileNotificationsMgr::GetToken);
    c.Method("IsCanUsePushService()", &MobileNotificationsMgr::IsCanUsePushService);
}

MobileNotificationsMgr& MobileNotificationsMgr::Instance() {
    return Service<MobileNotificationsMgr>();
}

void MobileNotificationsMgr::AskPermission() {
    JavaHost& host = JavaHost::Instance();
    if (!host.HasPermission(PERMISSION))
        host.RequestPermission(PERMISSION);
}

void MobileNotificationsMgr::SetAndroidNotificationChannel() {
    NotificationService& service = NotificationService::Instance();
    if (!service.FindChannel(androidChannelId))
        service.RegisterChannel({androidChannelId, androidChannelName, androidChannelDescription});
}

void MobileNotificationsMgr::DeleteNotificationChannel() {
    NotificationService::Instance().DeleteChannel(androidChannelId);
}

void MobileNotificationsMgr::PushNotification(const std::string& title, const std::string& text, int fireTime,
                                              const std::string& intentData) {
    const auto when = std::chrono::system_clock::now() + std::chrono::seconds(fireTime);
    NotificationService::Instance().Send({title, text, when, intentData}, androidChannelId);
}

void MobileNotificationsMgr::CancelAllScheduledNotifications() {
    NotificationService::Instance().CancelScheduled();
}

void MobileNotificationsMgr::CancelAllNotifications() {
    NotificationService::Instance().CancelAll();
}

JavaText MobileNotificationsMgr::getNotificationIntentData() {
    return JavaHost::Instance().LaunchExtra(INTENT_DATA_EXTRA);
}

void MobileNotificationsMgr::CheckGooglePlay() {
    PushService::Instance().CheckDependencies(OnMainThread<PushStatus>(
        "the check of the push service", [this](PushStatus status) { OnChecked(status); }));
}

void MobileNotificationsMgr::OnChecked(PushStatus status) {
    dependencyStatus = static_cast<int>(status);
    isCanUsePushService = status == PushStatus::Available;
    if (isCanUsePushService) {
        AcquireToken();
    } else {
        AskPermission();
        SetAndroidNotificationChannel();
    }
}

void MobileNotificationsMgr::AcquireToken() {
    if (!isCanUsePushService)
        return;
    const auto keep = [this](const std::string& newToken) {
        token = newToken;
        LuaManager::Instance().Emit("evt_GetPushToken");
    };
    PushService::Instance().RequestToken(OnMainThread<std::string>("the request for a push token", keep));
}

} // namespace nox
