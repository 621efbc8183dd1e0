/*
 * Checks how the log call picks a colour tag from the type of its first argument, and which colour
 * notations are read or refused.
 */
#include "support/TestGame.h"

namespace nox::test {
namespace {

TEST(NLogTest, EachFormChoosesItsColour) {
    TestGame game;
    game.TakeInfos();
    game.Run(R"(
        local Log = Host.NLog.Log
        Log('hi {0}'); Log(nil); Log(E.Color(1, 0.5, 0), 12); Log('abc', true)
        Log(Host.ColorType.Blue, 'x'); Log(9, 'x'); Log(-1, 'x'))");
    // A lone string is text, so its braces stay. With a second argument, a string goes behind the
    // # as it is, and a number outside the colour types gives white. The half in the Color becomes
    // 80, as 127.5 rounds up to 128.
    EXPECT_THAT(game.TakeInfos(), ElementsAre("<color=#FFFFFF>hi {0}</color>", "<color=#FFFFFF></color>",
                                              "<color=#FF8000>12</color>", "<color=#abc>true</color>",
                                              "<color=#00EAFF>x</color>", "<color=#FFFFFF>x</color>",
                                              "<color=#FFFFFF>x</color>"));
}

TEST(NLogTest, ColoursAreReadFromHtmlNotation) {
    TestGame game;
    // Short forms double each digit, so #f80 is FF8800, and a fourth digit is the alpha. Refused
    // text gives black with alpha 0; #-1-2-3 has the right length but holds signs.
    const std::pair<std::string, std::string> cases[] = {
        {"#3A3939", "3A3939 1.0"},   {"#f80", "FF8800 1.0"},    {"#f800", "FF8800 0.0"},
        {"#010203ff", "010203 1.0"}, {"Teal", "008080 1.0"},    {"3A3939", "000000 0.0"},
        {"#12345", "000000 0.0"},    {"#-1-2-3", "000000 0.0"},
    };
    for (const auto& [text, expected] : cases) {
        game.Run("color = Host.NLog.HexToColor('" + text + "')");
        EXPECT_EQ(game.Eval("color:ToHexColor(), color.a"), expected) << text;
    }
}

} // namespace
} // namespace nox::test
