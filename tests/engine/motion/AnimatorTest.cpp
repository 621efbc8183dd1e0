/*
 * Plays an animator controller on a scene object for a counted number of frames and checks the
 * fields, events and warnings that result. A frame is a sixtieth of a second, so 30 steps are half
 * a second. The Probe counts the calls of Add, which the events of the states name, and holds the
 * tint that one track moves.
 */
#include "engine/motion/Animator.h"
#include "engine/content/Content.h"
#include "support/Probe.h"

namespace nox::test {
namespace {

// rise leads to glow on the default layer, while grow plays beside them on layer 1.
constexpr const char* CONTROLLER = R"({"states": [
    {"name": "rise", "next": "glow",
     "tracks": [{"object": "Child", "field": "localPosition", "y": [[0, 0], [1, 60]]}],
     "events": [{"time": 0, "method": "Add"}, {"time": 1, "method": "Add"}]},
    {"name": "glow", "loop": true, "length": 0.5,
     "tracks": [{"component": "Probe", "field": "tint", "g": [[0, 0, 0, 0], [0.5, 1, 0, 0]]}],
     "events": [{"time": 0.25, "method": "Add"}]},
    {"name": "grow", "layer": 1, "tracks": [{"field": "localScale", "x": [[0, 1], [2, 3]]}]}]})";

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        game.Run("o = E.SceneObject.Find('Hero'); a, p, child = o:GetComponent('Animator'), "
                 "o:GetComponent('Probe'), o:FindChild('Child')");
    }

    TestGame game{
        {{"content/hero.animator", CONTROLLER},
         {"content/bad.animator", R"({"states": [{"name": "a", "tracks": [{"field": "parent"}]}]})"},
         {"scenes/Boot.scene", SceneWith(R"({"name": "Hero",
                        "components": [{"type": "Animator", "controller": {"asset": "hero.animator"}}, {"type": "Probe"}],
                        "children": [{"name": "Child", "transform": {"localPosition": [5, 0, 0]}}]})")}},
        Probe::Options()};
};

TEST_F(AnimatorTest, StatesPlayFollowOneAnotherAndRaiseEachEventOnce) {
    game.Step(30);
    EXPECT_NEAR(game.Number("child.transform.localPosition.y"), 30, 1e-3);
    EXPECT_NEAR(game.Number("o.transform.localScale.x"), 1.5, 1e-3);
    // The track moves y alone, so x keeps the 5 from the scene.
    EXPECT_EQ(game.Eval("child.transform.localPosition.x, p.count"), "5.0 1");

    // 126 frames are 2.1 s: 1 s of rise, then 1.1 s of glow, which is 0.1 s into its third round.
    // The curve is flat at both ends, so a fifth of the way gives 3 * 0.04 - 2 * 0.008 = 0.104.
    // Both states have raised two events, glow at 0.25 s and 0.75 s.
    game.Step(30 + 66);
    EXPECT_EQ(game.Eval("child.transform.localPosition.y, p.count, a:FindState('glow').isPlaying"),
              "60.0 4 true");
    EXPECT_NEAR(game.Number("p.tint.g"), 0.104, 1e-3);
}

TEST_F(AnimatorTest, AtSpeedZeroPlayScrubsWithoutEvents) {
    // grow belongs to layer 1, so asking for it on layer 0 only gives a warning.
    game.Run("a.speed = 0; a:Play('rise', -1, 0.25); a:Play('grow', 0)");
    game.Step(5);
    EXPECT_EQ(game.Eval("child.transform.localPosition.y, p.count"), "15.0 0");
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("no state \"grow\"")));
}

TEST_F(AnimatorTest, ATrackOfAFieldThatIsNoNumberIsRefused) {
    EXPECT_THAT(MessageOf([] { Content::Instance().Get("bad.animator", ClassOf<AnimatorController>()); }),
                HasSubstr("bad.animator: states[0].tracks[0]: Transform.parent is no field"));
}

} // namespace
} // namespace nox::test
