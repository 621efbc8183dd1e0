/*
 * Gives scripts local notifications and the push token by passing their calls to the notification
 * service, the Java host and the push service. CheckGooglePlay decides the course: its answer sets
 * isCanUsePushService, and then either the token is requested or the permission and the channel
 * are seen to. Answers of the push service pass through OnMainThread, which posts them to the main
 * mailbox before they change any member.
 */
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
    // The mailbox is taken when the reply is made, so the thread that answers need not call
    // Mailbox::Main. The posted task holds its own copies of `next` and the answer, but of `what`
    // only the pointer, which must therefore be a literal or live as long.
    return [=, mailbox = Mailbox::Main()](const PushAnswer<T>& answer) {
        mailbox.Post([=] {
            // Thrown inside the posted task, so it surfaces on the main thread, and `next` does
            // not run.
            if (answer.error)
                throw Error("{} failed: {}", what, *answer.error);
            next(answer.value);
        });
    };
}

} // namespace

NOX_DESCRIBE(MobileNotificationsMgr, "MobileNotificationsMgr") {
    c.About(
        "Local notifications on the game's one channel, and the push token. Where no notification or push "
        "service is put in, as on a desktop, stand-ins answer, which docs/sdk.md describes: a notification "
        "goes to the log, and push messages work, with a fixed token.");
    c.StaticReadOnly("Instance", &MobileNotificationsMgr::Instance).About("The one MobileNotificationsMgr.");
    // A Field, not ReadOnly like dependencyStatus: a script may set it, and AcquireToken goes by
    // whatever it holds.
    c.Field("isCanUsePushService", &MobileNotificationsMgr::isCanUsePushService)
        .About("Whether push messages work on this device, as CheckGooglePlay found.");
    // The numbers are PushStatus values cast to int, so reordering that enum would change what
    // scripts read.
    c.ReadOnly("dependencyStatus", &MobileNotificationsMgr::dependencyStatus)
        .About("What CheckGooglePlay found: 0 available, 1 disabled, 2 invalid, 3 missing, 4 permission, 5 "
               "update required, 6 updating, 7 other (also before the check).");
    c.Method("AskPermission()", &MobileNotificationsMgr::AskPermission)
        .About("Asks the user for notifications unless they are granted; the answer is not reported.");
    c.Method("SetAndroidNotificationChannel()", &MobileNotificationsMgr::SetAndroidNotificationChannel)
        .About("Registers the game's channel, unless it exists.");
    c.Method("DeleteNotificationChannel()", &MobileNotificationsMgr::DeleteNotificationChannel)
        .About("Deletes the game's channel.");
    // The last argument is the default for intentData, so a script may leave it out.
    c.Method("PushNotification(title, text, fireTime, intentData)", &MobileNotificationsMgr::PushNotification,
             "")
        .About("Shows a notification fireTime seconds from now; intentData goes to the game when a tap on it "
               "launches it.");
    c.Method("CancelAllScheduledNotifications()", &MobileNotificationsMgr::CancelAllScheduledNotifications)
        .About("Cancels the notifications still to come.");
    c.Method("CancelAllNotifications()", &MobileNotificationsMgr::CancelAllNotifications)
        .About("Cancels every notification, those shown too.");
    c.Method("getNotificationIntentData()", &MobileNotificationsMgr::getNotificationIntentData)
        .About("The data of the notification that launched the app; nil when none did.");
    c.Method("CheckGooglePlay()", &MobileNotificationsMgr::CheckGooglePlay)
        .About("Finds out whether push messages work here; if so it acquires the token, and otherwise it "
               "makes ready for local notifications.");
    c.Method("AcquireToken()", &MobileNotificationsMgr::AcquireToken)
        .About("Asks for the push token, unless push messages do not work; the scripts get "
               "\"evt_GetPushToken\" when it has come.");
    c.Method("GetToken()", &MobileNotificationsMgr::GetToken)
        .About("The push token; empty before it has come.");
    c.Method("IsCanUsePushService()", &MobileNotificationsMgr::IsCanUsePushService)
        .About("Whether push messages work on this device.");
}

MobileNotificationsMgr& MobileNotificationsMgr::Instance() {
    return Service<MobileNotificationsMgr>();
}

// Does not wait for the user, so OnChecked goes on to the channel whatever the answer will be.
void MobileNotificationsMgr::AskPermission() {
    JavaHost& host = JavaHost::Instance();
    if (!host.HasPermission(PERMISSION))
        host.RequestPermission(PERMISSION);
}

void MobileNotificationsMgr::SetAndroidNotificationChannel() {
    NotificationService& service = NotificationService::Instance();
    // An existing channel is left as it is. Its id is what finding, sending and deleting go by;
    // the name and the description merely hold the same text.
    if (!service.FindChannel(androidChannelId))
        service.RegisterChannel({androidChannelId, androidChannelName, androidChannelDescription});
}

// PushNotification goes on naming this channel afterwards; SetAndroidNotificationChannel registers
// it again.
void MobileNotificationsMgr::DeleteNotificationChannel() {
    NotificationService::Instance().DeleteChannel(androidChannelId);
}

void MobileNotificationsMgr::PushNotification(const std::string& title, const std::string& text, int fireTime,
                                              const std::string& intentData) {
    // Turns the delay into a fixed time of the system clock: 3600 at 10:00 gives 11:00. Zero gives
    // the present moment and a negative value a past one, passed on as they are.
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

// The status and the flag change only when the posted reply runs, so they cannot be relied on
// right after this call. If the check itself fails, OnChecked is not called and both keep their
// former values.
void MobileNotificationsMgr::CheckGooglePlay() {
    PushService::Instance().CheckDependencies(OnMainThread<PushStatus>(
        "the check of the push service", [this](PushStatus status) { OnChecked(status); }));
}

void MobileNotificationsMgr::OnChecked(PushStatus status) {
    dependencyStatus = static_cast<int>(status);
    // Must be set before the branch, since AcquireToken returns at once while it is false.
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
        // Stored before the event, which does not carry the token, so a listener that calls
        // GetToken gets the new one. A further request that succeeds replaces it and sends the
        // event again; one that fails leaves it alone.
        token = newToken;
        LuaManager::Instance().Emit("evt_GetPushToken");
    };
    PushService::Instance().RequestToken(OnMainThread<std::string>("the request for a push token", keep));
}

} // namespace nox
