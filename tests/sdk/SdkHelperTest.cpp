/*
 * Calls the SDK bridge from Lua and sends it messages as the host would, then reads the log, the
 * events, the browser's last address and the attribution id. Login, sharing and host messages need
 * a bridge component on a scene object, while the attribution calls work without one. The last
 * test puts in an attribution service that calls back from its own thread, to check that ids cross
 * threads and stay within their run.
 */
#include "engine/device/Browser.h"
#include "engine/device/DesktopAttribution.h"
#include "engine/device/JavaHost.h"
#include "engine/device/Provide.h"
#include "support/TestGame.h"

#include <thread>

namespace nox::test {
namespace {

class SdkHelperTest : public testing::Test {
protected:
    SdkHelperTest() {
        game.Run("Sdk = Host.SdkHelper; function addBridge(name) E.SceneObject(name):AddComponent(Sdk) end");
    }

    Lines LogOf(const std::string& chunk, int frames = 0) {
        // Lines from before the chunk are dropped, so the result holds its lines alone.
        game.TakeInfos();
        game.Run(chunk);
        game.Step(frames);
        return game.TakeInfos();
    }

    TestGame game;
};

TEST_F(SdkHelperTest, SocialCallsWaitForTheFirstBridgeWhichLasts) {
    EXPECT_THAT(game.ErrorOf("return Sdk.Instance"), HasSubstr("there is no SdkHelper"));
    // Without a bridge the share is logged but gets no callback, and the initialization does not
    // reach Java.
    EXPECT_THAT(LogOf("Sdk.FBShare('{}')", 1), ElementsAre("FBInit", HasSubstr(">Facebook 分享内容 {}<")));

    // The first bridge survives the scene change and the second does not, so there is one instance
    // to answer from here on.
    game.Run("addBridge('First'); addBridge('Second'); Host.LuaManager.LoadScene('Boot')");
    EXPECT_EQ(game.Eval("E.SceneObject.Find('First'), E.SceneObject.Find('Second')"),
              "SceneObject(First) nil");
    // The assertion shows that the login's event waits for a later frame. The share after it does
    // not initialize again.
    EXPECT_THAT(LogOf("Sdk.FBLogin(); assert(#trace == 0)", 1),
                ElementsAre("FBInit", "[java] FacebookInit", "FBLogin"));
    EXPECT_THAT(game.TakeTrace(), ElementsAre(HasSubstr("evt_faceBookLogin {\"userId\"")));
    EXPECT_THAT(LogOf("Sdk.FBShare('{}')", 1),
                ElementsAre(HasSubstr("{}"), "FacebookShareCallBack: success"));
}

TEST_F(SdkHelperTest, TheHostsMessagesBecomeEvents) {
    LogOf("addBridge('Sdk')");
    // The same text goes to each method, and evalString alone runs it as Lua; the token method
    // passes it on as an event's argument. Messages find the bridge by the name of its object.
    for (const char* method : {"onActivityPause", "onActivityResume", "onActivityDestroy", "onLowMemory",
                               "FacebookToken", "evalString"})
        HostMessage{"Sdk", method, "record('ran')"}.Deliver();
    EXPECT_THAT(game.TakeTrace(),
                ElementsAre("evt_onActivityPause", "evt_onActivityResume", "evt_onActivityDestroy",
                            "evt_onLowMemory", "evt_faceBookLogin record('ran')", "ran"));
    EXPECT_THAT(game.TakeInfos(),
                ElementsAre("lua onActivityPause: record('ran')", "lua onActivityResume: record('ran')",
                            "lua onActivityDestroy: record('ran')"));

    // The listener fails while it handles a token, and the error that is logged must not carry the
    // token.
    game.Run("function nox.emit() error('no listener') end");
    HostMessage{"Sdk", "FacebookToken", "secret"}.Deliver();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(Not(HasSubstr("secret"))));
}

TEST_F(SdkHelperTest, EventsAreTrackedWithTheirPairsOrRevenue) {
    // The list is read as names and values in turn. In 'a,1, b,2,c' the space before b is kept,
    // hence two spaces in the result, and the last c has no value and is dropped. An empty value
    // still counts, so 'a,,b' gives "a=".
    const std::pair<const char*, const char*> cases[] = {
        {"SentAttributionEvent('e', 'a,1, b,2,c')", "e a=1  b=2"},
        {"SentAttributionEvent('e', 'a,,b')", "e a="},
        {"SentAttributionEvent('e', '')", "e"},
        {"SentAttributionEvent('e')", "e"},
        {"SetAttributionRevenueEvent('buy', 0.5, 'USD')", "buy 0.5 USD"},
    };
    for (const auto& [call, expected] : cases)
        EXPECT_EQ(LogOf(std::string("Sdk.") + call).back(), std::string("[attribution] track ") + expected);
}

TEST_F(SdkHelperTest, TheAdvertisingIdStandsInForAMissingDeviceId) {
    EXPECT_THAT(LogOf("Sdk.AttributionLaunched(true)", 1),
                ElementsAre("AttributionLaunched True", "[attribution] started in the sandbox",
                            "Attribution changed!", "Tracker name: Organic", "Network: desktop"));
    EXPECT_EQ(game.Eval("Sdk.GetAttributionID(), Sdk.attributionConfig.urlStrategy"),
              "desktop-attribution-id china");

    // With no device id the advertising id is asked for. It arrives in a later frame, so the id
    // reads as empty until the step.
    Service<DesktopAttribution>().deviceId.reset();
    game.Run("Sdk.SetAttributionID()");
    EXPECT_EQ(game.Eval("Sdk.GetAttributionID()"), "");
    game.Step();
    EXPECT_EQ(game.Eval("Sdk.GetAttributionID()"), "desktop-advertising-id");
}

TEST_F(SdkHelperTest, TheBrowserGetsTheStorePageAndNothingButAddresses) {
    game.Run("Sdk.JumpGoogleReview()");
    EXPECT_THAT(Browser::Instance().LastUrl(), testing::EndsWith("/store/apps/details?id=com.example.test"));
    // None of these starts with a valid scheme: "--help:" begins with a dash, and ":" has nothing
    // before the colon.
    for (const char* text : {"", "--help:", "/bin/sh", "notes.txt", ":"})
        EXPECT_THAT(MessageOf([&] { Browser::Instance().Open(text); }), HasSubstr("expected")) << text;
}

/// Calls back from another thread, without end.
class RestlessAttribution : public DesktopAttribution {
public:
    // The thread belongs to the test, so it can outlive this service and the game. The device id
    // is empty to make the helper ask for the advertising id.
    explicit RestlessAttribution(std::jthread& thread) : _thread(thread) { deviceId = ""; }

    void Start(const AttributionConfig& config) override { _config = config; }

    void RequestAdvertisingId(IdCallback onId) override {
        // The thread holds copies of the callback and the configuration, so it does not depend on
        // this object's lifetime.
        _thread = std::jthread([onId, config = _config](const std::stop_token& stop) {
            config.onDeferredDeepLink(std::nullopt);
            config.onDeferredDeepLink("game://gift");
            // The id is long enough to need memory of its own, which a short string would keep
            // inside the object. That makes a string shared wrongly between threads easier to
            // notice.
            for (; !stop.stop_requested(); std::this_thread::yield())
                onId("an id that is too long for a short string");
        });
    }

private:
    std::jthread& _thread;
    AttributionConfig _config;
};

TEST(SdkHelperThreadTest, TheIdArrivesFromAnotherThreadAndNeverInALaterRun) {
    // Declared before the game and so destroyed after it: the callbacks go on through the restart
    // and the game's end, until the destructor asks the thread to stop and joins it.
    std::jthread thread;
    TestGame game({},
                  GameOptions{.prepare = [&] { Provide<AttributionService, RestlessAttribution>(thread); }});
    game.Run("Host.SdkHelper.AttributionLaunched(false)");
    game.StepUntil("Host.SdkHelper.GetAttributionID():find('^an id')");
    EXPECT_THAT(game.TakeInfos(),
                AllOf(Contains("Deeplink URL is null!"), Contains("Deeplink URL: game://gift")));
    // The thread still uses the callback of the first run, whose ids must not show up in the
    // second.
    game.Restart();
    EXPECT_EQ(game.Eval("Host.SdkHelper.GetAttributionID()"), "");
}

} // namespace
} // namespace nox::test
