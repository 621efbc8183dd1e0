/*
 * Runs the executable as a child process and checks the exit status and the log of its pack and
 * run commands. Most tests pack a small game with an inline main script, run it headless in a
 * temporary folder, and match the text left in output. Packing has to come first, as Run takes the
 * game from where PackMain puts it. Tests that need another environment, a terminal or signals
 * start the process themselves.
 */
#include "engine/base/Files.h"
#include "support/Paths.h"
#include "support/Pixels.h"
#include "support/Process.h"
#include "support/TestGame.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>

namespace nox::test {
namespace {

class CommandLineTest : public testing::Test {
protected:
    // Each call replaces output, also the one inside PackMain, so a test has to check it before
    // the next call.
    int Nox(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ExecutablePath());
        Process process(arguments);
        const int status = process.Wait();
        output = process.Output();
        return status;
    }

    void PackMain(const std::string& main) {
        WriteFiles(folder / "source", GameSource({{"content/src/main.lua", main}}));
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(Nox({"pack", folder / "source", folder / "out"}), 0) << output;
    }

    int Run(std::vector<std::string> options = {}) {
        options.insert(options.begin(),
                       {"run", folder / "out/game", "--headless", "--data", folder / "data"});
        return Nox(options);
    }

    TempFolder folder;
    std::string output;
};

TEST_F(CommandLineTest, ARunEndsAfterItsFramesOrWhenAScriptQuits) {
    PackMain(R"(require('testing')
        function nox.update(dt)
            E.Log.Warning(show(E.Time.frameCount, math.floor(1 / dt + 0.5), E.Screen.width))
            if E.Time.frameCount == 3 then E.Application.Quit() end
        end)");
    EXPECT_EQ(Run({"--frames", "2", "--size", "320x200"}), 0);
    EXPECT_THAT(output,
                testing::EndsWith("[info] [UiManager] start\n[warning] 1 60 320\n[warning] 2 60 320\n"));
    // Without --frames it is the script's Quit that ends the run. The third frame logs before it
    // quits, and nothing may follow; 540 is the width when no --size is given.
    EXPECT_EQ(Run(), 0);
    EXPECT_THAT(output, testing::EndsWith("[warning] 3 60 540\n"));
}

TEST_F(CommandLineTest, AGameThatCannotStartSaysWhy) {
    PackMain("error('no luck')");
    EXPECT_EQ(Run(), 1);
    EXPECT_THAT(output, HasSubstr("[error] src/main.lua:1: no luck"));

    for (const std::string file : {"game.json", "content/catalog.json", "scenes/Boot.scene"}) {
        PackMain("");
        // The file is first damaged, with a bracket that is never closed, and then removed. The
        // log must name it both times.
        WriteFiles(folder / "out/game", {{file, "[1"}});
        EXPECT_EQ(Run(), 1);
        EXPECT_THAT(output, AllOf(HasSubstr("[error] "), HasSubstr(file)));
        std::filesystem::remove(folder / "out/game/" + file);
        EXPECT_EQ(Run(), 1);
        EXPECT_THAT(output, AllOf(HasSubstr("[error] "), HasSubstr(file)));
        // Everything packed goes, so that in the next round only that round's file is at fault.
        std::filesystem::remove_all(folder / "out");
    }
}

TEST_F(CommandLineTest, ASourceFolderIsToldApartAndAGameWithoutMainIsPackedWithAWarning) {
    Files source = GameSource();
    source.erase("content/src/main.lua");
    WriteFiles(folder / "source", source);
    EXPECT_EQ(Nox({"pack", folder / "source", folder / "out"}), 0);
    EXPECT_THAT(output, HasSubstr("[warning] there is no content/src/main.lua"));
    EXPECT_EQ(Nox({"run", folder / "source", "--headless", "--data", folder / "data"}), 1);
    EXPECT_THAT(output, HasSubstr(fmt::format("[error] {0} is a game's source folder, which runs once it is "
                                              "packed: nox pack {0} OUT",
                                              folder / "source")));
    // An empty main script still counts as present.
    PackMain("");
    EXPECT_THAT(output, Not(HasSubstr("[warning]")));
}

TEST_F(CommandLineTest, WithoutADisplayItSaysWhatToDo) {
    PackMain("");
    // env -i clears the environment, so no variable points to a display. Run is of no use here, as
    // it adds --headless.
    Process run(
        {"/usr/bin/env", "-i", ExecutablePath(), "run", folder / "out/game", "--data", folder / "data"});
    EXPECT_EQ(run.Wait(), 1);
    EXPECT_THAT(run.Output(), HasSubstr("run with --headless"));
}

TEST_F(CommandLineTest, OnlyATerminalWithoutNoColorSeesTheLogInColour) {
    PackMain("Host.NLog.Log(Host.ColorType.Blue, 'blue') Host.Engine.Log.Warning('careful')");
    const std::string run = fmt::format("{} run {} --headless --frames 1 --data {}", ExecutablePath(),
                                        folder / "out/game", folder / "data");
    // The caller's own NO_COLOR must not decide the case without it.
    const auto onTerminal = [&](const std::string& environment) {
        // The script command gives the game a pseudo-terminal, and --return hands on its exit
        // status. The terminal puts a carriage return before each line feed, hence the \r\n
        // expected below.
        Process process({"env", "-u", "NO_COLOR", "script", "--quiet", "--return", "--command",
                         environment + run, "/dev/null"});
        EXPECT_EQ(process.Wait(), 0);
        return process.Output();
    };
    // In decimal, #00EAFF is 0, 234 and 255, the three numbers in the escape sequence.
    EXPECT_THAT(onTerminal(""), AllOf(HasSubstr("[info] \x1b[38;2;0;234;255mblue\x1b[0m"),
                                      HasSubstr("\x1b[33m[warning] careful\x1b[0m")));
    EXPECT_THAT(onTerminal("NO_COLOR=1 "),
                AllOf(HasSubstr("[info] <color=#00EAFF>blue</color>\r\n"), Not(HasSubstr("\x1b["))));
    EXPECT_EQ(Run({"--frames", "1"}), 0);
    EXPECT_THAT(output, AllOf(HasSubstr("[info] <color=#00EAFF>blue</color>\n"), Not(HasSubstr("\x1b["))));
}

// docs/games.md: a frame still running a tenth of a second after the signal has its script stopped; a run
// still going 0.8 s after it ends as the signal ends a process, and so does one that gets a second signal.
TEST_F(CommandLineTest, AQuitSignalEndsARunEvenWhileAFrameRunsOn) {
    using namespace std::chrono_literals;
    constexpr auto LONGEST_QUIT = 800ms;
    // What an emulated or loaded machine adds to the time between a signal and the end of the process.
    constexpr auto SLACK = 400ms;
    // The endless loop runs in a coroutine of its own, not in the one that calls nox.update.
    constexpr const char* BEYOND_REACH = "coroutine.wrap(function() while true do end end)()";
    // The exit status may be any one of statuses, where 128 + SIGINT is 130 and 128 + SIGTERM is
    // 143. The time from the signals to the end must lie between earliest and latest.
    const struct {
        const char* loop;
        std::vector<int> signals;
        std::vector<int> statuses;
        std::chrono::milliseconds earliest;
        std::chrono::milliseconds latest;
        const char* last;
    } cases[] = {
        // Interrupted, the script fails, the frame ends, and the run quits in order.
        {"while true do end", {SIGTERM}, {0}, 0ms, LONGEST_QUIT + SLACK, "the game is quitting"},
        // Beyond the reach of the interruption, the process ends as the signal ends it.
        {BEYOND_REACH, {SIGINT}, {128 + SIGINT}, LONGEST_QUIT, LONGEST_QUIT + SLACK, "looping"},
        // A second signal of the other kind counts as a second signal. Two threads may take the two at once,
        // and
        // then either ends the process.
        {BEYOND_REACH, {SIGINT, SIGTERM}, {128 + SIGINT, 128 + SIGTERM}, 0ms, SLACK, "looping"},
    };
    for (const auto& [loop, signals, statuses, earliest, latest, last] : cases) {
        PackMain(
            fmt::format("require('testing') function nox.update() E.Log.Warning('looping') {} end", loop));
        Process run({ExecutablePath(), "run", folder / "out/game", "--headless", "--data", folder / "data"});
        // Waits for the first frame to log, at most 6000 times 10 ms, or one minute. A signal sent
        // sooner would meet the game still starting, not a frame that runs on.
        for (int i = 0; i < 6000 && !run.WaitFor(std::chrono::milliseconds(10)); ++i) {
            if (run.Output().find("looping") != std::string::npos)
                break;
        }
        // Taken before the signals go out, so the measured time cannot be shorter than the
        // process's own delay, which the check against earliest relies on.
        const auto signalled = std::chrono::steady_clock::now();
        for (const int signal : signals)
            run.Kill(signal);
        const std::optional<int> ended = run.WaitFor(latest);
        const auto took = std::chrono::steady_clock::now() - signalled;
        // Empty if the process is still running after latest; it must hold a status before the
        // next check reads it.
        ASSERT_TRUE(ended) << loop;
        EXPECT_THAT(*ended, testing::AnyOfArray(statuses)) << loop;
        EXPECT_GE(took, earliest) << loop;
        EXPECT_THAT(run.Output(), HasSubstr(last));
    }
}

TEST_F(CommandLineTest, BadUsageIsStatusTwo) {
    EXPECT_EQ(Nox({}), 2);
    EXPECT_EQ(Nox({"pack", "only-one"}), 2);
    // No game is packed in this test, so status 2 rather than 1 shows that the options are judged
    // before the game is opened.
    EXPECT_EQ(Run({"--size", "540"}), 2);
    EXPECT_EQ(Run({"--size", "8193x100"}), 2);
    EXPECT_EQ(Run({"--frames", "-1"}), 2);
    EXPECT_EQ(Nox({"--help"}), 0);
}

TEST_F(CommandLineTest, TheSamplePacksAndRunsWithoutAnError) {
    ASSERT_EQ(Nox({"pack", SourcePath("sample/game"), folder / "out"}), 0) << output;
    EXPECT_EQ(Run({"--frames", "1", "--screenshot", folder / "shot.png"}), 0);
    // Counted from 0, this is the last pixel of a picture of 540 by 960.
    EXPECT_THAT(Picture::Decode(ReadWholeFile(folder / "shot.png"), "").At(539, 959), IsColor("#0B0D26"));
    EXPECT_THAT(output, Not(HasSubstr("[error]")));
}

} // namespace
} // namespace nox::test
