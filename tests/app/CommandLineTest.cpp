#include "engine/base/Files.h"
#include "support/Paths.h"
#include "support/Pixels.h"
#include "support/Process.h"
#include "support/TestGame.h"

#include <filesystem>

namespace nox::test {
namespace {

class CommandLineTest : public testing::Test {
protected:
    int Nox(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ExecutablePath());
        Process process(arguments);
        const int status = process.Wait();
        output = process.Output();
        return status;
    }

    void PackMain(const std::string& main) {
        WriteFiles(folder / "source", GameSource({{"content/src/main.lua", main}}));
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
    EXPECT_EQ(Run(), 0);
    EXPECT_THAT(output, testing::EndsWith("[warning] 3 60 540\n"));
}

TEST_F(CommandLineTest, AGameThatCannotStartSaysWhy) {
    PackMain("error('no luck')");
    EXPECT_EQ(Run(), 1);
    EXPECT_THAT(output, HasSubstr("[error] src/main.lua:1: no luck"));

    for (const std::string file : {"game.json", "content/catalog.json", "scenes/Boot.scene"}) {
        PackMain("");
        WriteFiles(folder / "out/game", {{file, "[1"}});
        EXPECT_EQ(Run(), 1);
        EXPECT_THAT(output, AllOf(HasSubstr("[error] "), HasSubstr(file)));
        std::filesystem::remove(folder / "out/game/" + file);
        EXPECT_EQ(Run(), 1);
        EXPECT_THAT(output, AllOf(HasSubstr("[error] "), HasSubstr(file)));
        std::filesystem::remove_all(folder / "out");
    }
}

TEST_F(CommandLineTest, WithoutADisplayItSaysWhatToDo) {
    PackMain("");
    Process run(
        {"/usr/bin/env", "-i", ExecutablePath(), "run", folder / "out/game", "--data", folder / "data"});
    EXPECT_EQ(run.Wait(), 1);
    EXPECT_THAT(run.Output(), HasSubstr("run with --headless"));
}

TEST_F(CommandLineTest, BadUsageIsStatusTwo) {
    EXPECT_EQ(Nox({}), 2);
    EXPECT_EQ(Nox({"pack", "only-one"}), 2);
    EXPECT_EQ(Run({"--size", "540"}), 2);
    EXPECT_EQ(Run({"--frames", "-1"}), 2);
    EXPECT_EQ(Nox({"--help"}), 0);
}

TEST_F(CommandLineTest, TheSamplePacksAndRunsWithoutAnError) {
    ASSERT_EQ(Nox({"pack", SourcePath("sample/game"), folder / "out"}), 0) << output;
    EXPECT_EQ(Run({"--frames", "1", "--screenshot", folder / "shot.png"}), 0);
    EXPECT_THAT(Picture::Decode(ReadWholeFile(folder / "shot.png"), "").At(539, 959), IsColor("#0B0D26"));
    EXPECT_THAT(output, Not(HasSubstr("[error]")));
}

} // namespace
} // namespace nox::test
