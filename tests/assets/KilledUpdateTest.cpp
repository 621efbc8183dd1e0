/*
 * Checks that an update may be killed at any change to the files and still leave a data folder
 * that plays. Play runs the real executable with a preloaded kill switch, and
 * ExpectSoundAfterEveryKill moves the kill one change further each round, then runs the same flows
 * again without it. Each test first prepares the data folder that its rounds start from.
 */
#include "support/HttpServer.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/Release.h"
#include "support/TestGame.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>

namespace nox::test {
namespace {

namespace fs = std::filesystem;

// Runs the flows that FLOWS names, one after another, and says what it plays before and after.
const Files PLAY = {{"content/src/play.lua", R"lua(
local url, flows = os.getenv('URL'), os.getenv('FLOWS'):gmatch('%a+')
local function report(when)
    Host.ResManager.Instance:ReleaseHandles()
    E.Log.Warning(show(when, playing(), read('chapter/d.txt')))
end
local isIdle = true
local function done() isIdle = true end
report('started')
function nox.update()
    if not isIdle then return end
    local flow = flows()
    isIdle = flow == 'apply'
    if flow == 'foreground' then update:DoDownLoad(url, done)
    elseif flow == 'silent' then update:DoSlientDownload(url, done)
    elseif flow == 'chapter' then update:DoDownloadSubPackage(url, 12, done)
    elseif flow == 'apply' then Host.AddrHotUpdate.ExecuteSlient(false)
    else report('ended') E.Application.Quit() end
end
)lua"}};

/// Runs the real executable, and kills it at each change that it makes to its files in turn.
class KilledUpdateTest : public testing::Test {
protected:
    // With SIGKILL being 9 this is 137, the usual exit status for a process ended by that signal.
    static constexpr int KILLED = 128 + SIGKILL;

    // With killAt at 0 the run goes to its end. The sanitizer option is needed because the
    // preloaded library comes before the sanitizer's runtime, which it would otherwise refuse.
    int Play(const std::string& flows, int killAt = 0) {
        Process process({"env", "LD_PRELOAD=" + KillSwitchPath(), "ASAN_OPTIONS=verify_asan_link_order=0",
                         fmt::format("NOX_KILL_AT={}", killAt), "URL=" + server.Url(), "FLOWS=" + flows,
                         ExecutablePath(), "run", installed.GameFolder(), "--headless", "--data",
                         folder / "data"});
        const int status = process.Wait();
        output = process.Output();
        return status;
    }

    /// After each kill, the next start must play one of `starts`, and reach `end` by running the flows again.
    void ExpectSoundAfterEveryKill(const std::string& flows, const std::string& starts,
                                   const std::string& end) {
        // The prepared folder is set aside and copied back for each round, so that a kill never
        // builds on the damage of the one before.
        fs::rename(folder / "data", folder / "before");
        int killAt = 1;
        for (;; ++killAt) {
            fs::remove_all(folder / "data");
            fs::copy(folder / "before", folder / "data", fs::copy_options::recursive);
            // A run with fewer changes than killAt is not killed and ends the loop. Its output is
            // the one checked after it.
            if (Play(flows, killAt) != KILLED)
                break;
            // The second run gets the folder just as the kill left it: its "started" line shows
            // what survived, and its "ended" line that the flows can still finish.
            ASSERT_EQ(Play(flows), 0) << "killed at " << killAt << '\n' << output;
            EXPECT_THAT(output, AllOf(testing::ContainsRegex("started " + starts), HasSubstr("ended " + end),
                                      Not(HasSubstr("[error]"))))
                << "killed at " << killAt;
        }
        EXPECT_THAT(output, HasSubstr("ended " + end));
        EXPECT_GT(killAt, 3) << "the kill switch has missed the changes";
    }

    const Release installed{1, PLAY};
    const Release next{2, PLAY};
    HttpServer server{next.ServerFolder()};
    TempFolder folder;
    std::string output;
};

TEST_F(KilledUpdateTest, TheForegroundFlowOverAPendingUpdate) {
    // A plain start creates the data folder first, which the helper needs for its rename.
    ASSERT_EQ(Play(""), 0) << output;
    ExpectSoundAfterEveryKill("silent foreground", "(111|222)", "222");
}

TEST_F(KilledUpdateTest, TheSilentFlowOverAnAppliedUpdate) {
    ASSERT_EQ(Play("foreground"), 0) << output;
    const Release third(3, PLAY);
    // The server keeps serving the same folder, which now holds version 3, while the data folder
    // has version 2 applied.
    fs::copy(third.ServerFolder(), next.ServerFolder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ExpectSoundAfterEveryKill("silent apply", "(222|333)", "333");
}

TEST_F(KilledUpdateTest, TheStartHookThatAppliesAnUpdate) {
    // The silent flow leaves its mark, so in each round the start itself applies the update before
    // any flow runs.
    ASSERT_EQ(Play("silent"), 0) << output;
    ExpectSoundAfterEveryKill("foreground", "(111|222)", "222");
}

TEST_F(KilledUpdateTest, TheFirstStartAndASubPackage) {
    // The folder is empty, so the kills also fall on the changes of a very first start.
    fs::create_directory(folder / "data");
    ExpectSoundAfterEveryKill("chapter", "111", "111 chapter");
}

TEST_F(KilledUpdateTest, TheStartHookOfAnUpgrade) {
    ASSERT_EQ(Play("chapter foreground silent"), 0) << output;
    WriteFiles(installed.GameFolder(), WithAppVersion("1.1"));
    // No flow is named, so the changes hit by the kills are those of the start after the version
    // change.
    ExpectSoundAfterEveryKill("", "111 chapter", "111 chapter");
}

} // namespace
} // namespace nox::test
