/*
 * Schedules local notifications and asks for push tokens through the Lua manager, with desktop
 * services in place of the phone's. Notifications and channel changes are read from the log, and
 * token events from the trace. Setting the push service's token, status or error decides its next
 * answer, which the script gets in a later frame.
 */
#include "engine/device/DesktopJava.h"
#include "engine/device/DesktopPush.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

constexpr const char* REGISTERED = "[notifications] register channel Lumora_Android_Channel";

class MobileNotificationsMgrTest : public testing::Test {
protected:
    MobileNotificationsMgrTest() {
        game.Run("manager = Host.MobileNotificationsMgr.Instance");
        // Drops the lines of the start, so that exact lists hold a test's own lines.
        game.TakeInfos();
    }

    Lines LogOf(const std::string& chunk, int frames) {
        game.Run(chunk);
        game.Settle(frames);
        return game.TakeInfos();
    }

    TestGame game;
    DesktopPush& push = Service<DesktopPush>();
};

TEST_F(MobileNotificationsMgrTest, ANotificationFiresAtItsTimeOnTheChannel) {
    // The second registration adds no line. 3000 frames are 50 seconds: the notification due at 0
    // has fired, the one due at 60 has not, and the 11 seconds that follow bring it.
    EXPECT_THAT(LogOf(R"(
        manager:SetAndroidNotificationChannel()
        manager:SetAndroidNotificationChannel()
        manager:PushNotification('Later', 'b', 60, 'gift')
        manager:PushNotification('Now', 'a', 0, ''))",
                      50 * 60),
                ElementsAre(REGISTERED, "[notifications] Now: a ()"));
    EXPECT_THAT(LogOf("", 11 * 60), ElementsAre("[notifications] Later: b (gift)"));

    // Cancelling in the same chunk comes before even a delay of 0 can fire, so the cancel line
    // stands alone.
    for (const std::string cancel : {"CancelAllScheduledNotifications", "CancelAllNotifications"})
        EXPECT_THAT(LogOf("manager:PushNotification('Never', '', 0); manager:" + cancel + "()", 1),
                    ElementsAre(HasSubstr("cancel")));
    LogOf("manager:DeleteNotificationChannel(); manager:PushNotification('Lost', '', 0)", 1);
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("no channel")));
    // Deleting the channel also clears the mark that it is registered, or this would log nothing.
    EXPECT_THAT(LogOf("manager:SetAndroidNotificationChannel()", 0), ElementsAre(REGISTERED));

    EXPECT_EQ(game.Eval("manager:getNotificationIntentData()"), "nil");
    Service<DesktopJava>().launchExtras["f3"] = "gift";
    EXPECT_EQ(game.Eval("manager:getNotificationIntentData()"), "gift");
}

TEST_F(MobileNotificationsMgrTest, EachTokenIsAnnouncedButNotLoggedAndAFailureChangesNothing) {
    // An empty log shows that the token is not written there. The assertion holds because the
    // check has not answered within its own chunk.
    EXPECT_THAT(
        LogOf("manager:AcquireToken(); manager:CheckGooglePlay(); assert(not manager.isCanUsePushService)",
              2),
        IsEmpty());
    EXPECT_THAT(game.TakeTrace(), ElementsAre("evt_GetPushToken"));
    push.token = "second";
    LogOf("manager:AcquireToken()", 1);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("evt_GetPushToken"));

    // The new token comes with an error, so neither it nor the new status may replace what the
    // last good answers left.
    push.token = "third";
    push.status = PushStatus::Missing;
    push.error = "offline";
    LogOf("manager:AcquireToken(); manager:CheckGooglePlay()", 2);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("offline"), HasSubstr("offline")));
    EXPECT_EQ(game.Eval("#trace, manager:GetToken(), manager:IsCanUsePushService()"), "0 second true");
}

TEST_F(MobileNotificationsMgrTest, WithoutPushItMakesReadyForLocalNotifications) {
    // The flag is set to true first, so the check has something to undo. Two checks ask for the
    // permission and register the channel once.
    push.status = PushStatus::Permission;
    EXPECT_THAT(
        LogOf("manager.isCanUsePushService = true; manager:CheckGooglePlay(); manager:CheckGooglePlay()", 1),
        ElementsAre("[java] grant android.permission.POST_NOTIFICATIONS", REGISTERED));
    LogOf("manager:AcquireToken()", 2);
    EXPECT_EQ(game.Eval("#trace, manager.dependencyStatus, manager:GetToken()"), "0 4 ");
}

} // namespace
} // namespace nox::test
