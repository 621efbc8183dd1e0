#include "support/TestGame.h"

namespace nox::test {
namespace {

TEST(SettingsTest, ChangesSurviveARestartAndADamagedFileStartsEmpty) {
    TestGame game;
    game.Run(
        "E.Settings.SetInt('level', 3); E.Settings.SetText('name', '小明'); E.Settings.SetInt('gone', 1)");
    game.Run("E.Settings.Delete('gone')");
    game.Restart();
    EXPECT_EQ(game.Eval("E.Settings.GetInt('level'), E.Settings.GetText('name'), E.Settings.Has('gone'), "
                        "E.Settings.GetInt('name', -1)"),
              "3 小明 false -1");

    WriteFiles(game.DataFolder(), {{"settings.json", "{\"level\": "}});
    game.Restart();
    EXPECT_EQ(game.Eval("E.Settings.Has('level')"), "false");
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("settings.json")));
}

} // namespace
} // namespace nox::test
