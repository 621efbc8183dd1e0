/*
 * Runs a packed game in a process of its own and checks the calls and messages that pass between
 * Lua scripts and Java. A test hands Run() a piece of Lua as the body of `check`; Run() writes the
 * game, packs it, starts it, keeps its output and returns its exit status. The script reports by
 * printing, so the tests judge the output along with the status.
 */
#include "pack/Packer.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

// `check` runs as a coroutine, a step a frame, and the game quits when it has returned.
constexpr const char* MAIN = R"lua(
require('testing')
Sdk = Host.SdkHelper
function same(actual, expected) assert(actual == expected, show(actual, 'is not', expected)) end
function fails(text, ...)
    local ok, message = pcall(...)
    assert(not ok and message:find(text, 1, true), message)
end
function nextEvent()
    while #trace == 0 do coroutine.yield() end
    return table.remove(trace, 1)
end
local step = coroutine.wrap(function()
    print(select(2, xpcall(function() check(); return 'all is well' end, debug.traceback)))
    E.Application.Quit()
end)
function nox.update() step() end
)lua";

/// A process can start Java only once, so each test runs the executable.
class JniHostTest : public testing::Test {
protected:
    /// An empty class path runs without Java, and with none to be found.
    int Run(const std::string& check, const std::string& classPath = NOX_TEST_HOST) {
        const TempFolder folder;
        // The test's code is appended to MAIN as the function `check`, which the coroutine looks
        // up when the first update runs it. The object named Sdk is there to receive the messages
        // from the host.
        WriteFiles(folder / "source",
                   GameSource({{"content/src/main.lua", MAIN + ("function check() " + check + " end")},
                               {"scenes/Boot.scene",
                                SceneWith(R"({"name": "Sdk", "components": [{"type": "SdkHelper"}]})")}}));
        Pack(folder / "source", folder / "out");
        // Java never frees its own memory, so the leak check is off; the other sanitizer checks stay on.
        std::vector<std::string> command = {"env", "ASAN_OPTIONS=detect_leaks=0",
                                            "JAVA_TOOL_OPTIONS=-Xcheck:jni -Xmx16m"};
        // `env` takes assignments only up to the first other word, so this has to come before the
        // executable.
        if (classPath.empty())
            command.emplace_back("JAVA_HOME=/nowhere");
        command.insert(command.end(), {ExecutablePath(), "run", folder / "out/game", "--headless", "--data",
                                       folder / "data"});
        if (!classPath.empty())
            command.insert(command.end(), {"--java", classPath});
        Process process(command);
        const int status = process.Wait();
        output = process.Output();
        return status;
    }

    // A failed check is caught by xpcall, which prints a traceback in place of "all is well", and
    // the script still asks to quit in the ordinary way, so the status alone would not tell.
    // -Xcheck:jni reports misuse of JNI in lines with WARNING, which count as failures too.
    void Check(const std::string& check) {
        EXPECT_EQ(Run(check), 0) << output;
        EXPECT_THAT(output, AllOf(HasSubstr("all is well"), Not(HasSubstr("WARNING"))));
    }

    // What the latest Run() printed; the next one overwrites it.
    std::string output;
};

TEST_F(JniHostTest, TextsCrossExactlyAndJavasFailuresAreScriptErrors) {
    // The number before the colon counts UTF-16 units: the emoji takes 2, the zero character 1 and
    // é 1, which makes 4. A byte that is not UTF-8 arrives as U+FFFD. In 'nil 0:  true' the two
    // spaces enclose an empty brand. The notification manager fails until 'launch' has been sent,
    // and two requests for permission in a row give one event.
    Check(R"lua(
        same(Sdk.getMetaData('😀\0é'), '4:😀\0é')
        same(Sdk.getMetaData('\xff'), '1:\u{FFFD}')
        same(Sdk.getMetaData('half'), '\u{FFFD}')
        same(show(Sdk.getMetaData(nil), Sdk.getMetaData(''), Sdk.getBrand(), Sdk.isPad()), 'nil 0:  true')
        fails('IllegalStateException: no such 键', Sdk.getMetaData, 'throw')
        fails('NoSuchMethodError', Sdk.getOs)
        fails('NoClassDefFoundError: com/qx/SdkHelper', Host.AdHelper.getSdkName)
        Sdk.Instance:logEvent('level', nil)
        same(nextEvent(), 'evt_faceBookLogin level=null')

        local manager = Host.MobileNotificationsMgr.Instance
        fails('NativeBridge.activity', manager.AskPermission, manager)
        Sdk.getMetaData('launch')
        same(manager:getNotificationIntentData(), 'extra f3')
        manager:AskPermission()
        manager:AskPermission()
        same(nextEvent(), 'evt_faceBookLogin android.permission.POST_NOTIFICATIONS')
        same(#trace, 0))lua");
}

TEST_F(JniHostTest, MessagesComeFromOtherThreadsInOrderUntilTheEnd) {
    // The login text holds a zero character, a quote and a line break, and must arrive as it is,
    // not be read as Lua: os.exit(3) would show in the exit status. The text given to FBShare is
    // run as a script, so record(1 + 1) leaves '2' in the trace.
    Check(R"lua(
        Sdk.FBLogin()
        same(nextEvent(), 'evt_onLowMemory')
        same(nextEvent(), "evt_faceBookLogin secret 😀\0')\nos.exit(3)--")
        Sdk.FBShare('record(1 + 1)')
        same(nextEvent(), '2'))lua");
    // Messages for an unknown object or method are logged by name, without the text they carry.
    EXPECT_THAT(output, AllOf(HasSubstr("[error] host message FacebookToken: there is no object \"Nobody\""),
                              HasSubstr("[error] host message nothing: \"Sdk\" has no such method"),
                              Not(HasSubstr("secret"))));
}

// Leaked local references would hold far more text than the heap has room for.
TEST_F(JniHostTest, AHundredThousandCallsLeakNoReference) {
    // getDeviceID() answers a number here that the loop must leave unchanged. With 100 characters
    // each way, 100000 calls pass more than 20 million characters, at a byte or more each, through
    // the 16 MB heap that -Xmx16m allows.
    Check(R"lua(
        Sdk.getDeviceID()
        local before, key = tonumber(Sdk.getDeviceID()), ('k'):rep(100)
        for i = 1, 100000 do Sdk.getMetaData(key) end
        same(tonumber(Sdk.getDeviceID()), before + 0))lua");
}

TEST_F(JniHostTest, OnlyTheFlagLoadsJavaAndWithoutItTheDesktopAnswers) {
    // On Linux this file lists what is mapped into the process, so libjvm.so is found there once
    // Java is loaded.
    const std::string loaded = "io.open('/proc/self/maps'):read('a'):find('/libjvm.so', 1, true) ~= nil";
    Check("same(" + loaded + ", true); same(Sdk.getBrand(), '')");
    EXPECT_EQ(Run("same(" + loaded + ", false); same(Sdk.getBrand(), 'nox')", ""), 0) << output;
    EXPECT_THAT(output, HasSubstr("all is well"));
}

TEST_F(JniHostTest, AGameDoesNotStartWithoutTheBridgeClass) {
    // The class path is not empty, so Java is asked for and does start, but the class is not to be
    // found on it.
    EXPECT_EQ(Run("", "nowhere"), 1);
    EXPECT_THAT(output, HasSubstr("[error] java.lang.NoClassDefFoundError: nox/NativeBridge"));
}

} // namespace
} // namespace nox::test
