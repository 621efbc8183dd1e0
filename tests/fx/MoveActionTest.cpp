/*
 * Starts curved, straight and path moves on one object, Coin, and checks where it stands after a
 * number of frames. Scripts start the moves and ExpectAt steps the game, so the frame counts of
 * successive calls add up. A frame is 1/60 s. What a completion function did is read from the
 * trace, or from the error log when it fails.
 */
#include "support/TestGame.h"

namespace nox::test {
namespace {

class MoveActionTest : public testing::Test {
protected:
    MoveActionTest() {
        // These stay global because the scripts run later by the tests use them.
        game.Run("V, Bezier, Move = E.Vector3, Host.BezierAction, Host.MoveAction; o = "
                 "E.SceneObject.Find('Coin')");
    }

    void ExpectAt(int frames, double x, double y, double z) {
        game.Step(frames);
        EXPECT_NEAR(game.Number(fmt::format("V.Distance(o.transform.localPosition, V({}, {}, {}))", x, y, z)),
                    0, 1e-2)
            << game.Eval("o.transform.localPosition");
    }

    TestGame game{
        {{"scenes/Boot.scene", SceneWith(R"({"name": "Coin", "transform": {"localPosition": [0, 0, 7]},
        "components": [{"type": "BezierLine", "lines": [[[0, 0], [0.5, 0.2], [1, 0]]]}]})")}}};
};

TEST_F(MoveActionTest, ABezierMoveFollowsItsCurveCallsBackAndRemovesItself) {
    game.Run("b = Bezier.BezierTo(o, V(0, 0, 0), V(50, 100, 0), V(100, 0, 50), 1); b.speed = 2; b.delay = "
             "0.26; b.line = 1");
    game.Run("b:OnComplete(recorder('done'))");
    // The delay of 0.26 s outlasts the first 15 frames. The next 15 at speed 2 cover 15/60 * 2 =
    // 0.5 of the curve, whose middle is (50, 50). z stays 7 although the curve ends at 50.
    ExpectAt(15, 0, 0, 7);
    ExpectAt(15, 50, 50, 7);
    ExpectAt(16, 100, 0, 7);
    EXPECT_EQ(game.Eval("trace[1], #trace, o:GetComponent(Bezier)"), "done 1 nil");
}

TEST_F(MoveActionTest, CurvesOnTheObjectLiftAndPaceTheMove) {
    game.Run("o:AddComponent('EaseAction').animCurve = E.Curve{{0, 0}, {0.25, 0.5}, {1, 1}}");
    game.Run("b = Bezier.BezierTo(o, V(0, 0, 1), V(), V(30, 0, 41), 1); b.line = 0; b.is2d = false; "
             "b:OnComplete(recorder('done'))");
    // animCurve turns 0.25 into 0.5. The way is 50 long, so the line's 0.2 at that point lifts the
    // object by 10.
    ExpectAt(15, 15, 10, 1);
    game.Run("o:SetActive(false); o:SetActive(true)");
    ExpectAt(60, 15, 10, 1);
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
}

TEST_F(MoveActionTest, APathRunsItsSegmentsAndStopDropsThem) {
    game.Run("Move.PathTo(o, V(60, 0, 0), 0); Move.PathTo(o, V(60, 60, 0), 0.999); Move.PathTo(o, V(), "
             "0.5):OnComplete(recorder('done'))");
    ExpectAt(1, 60, 0, 0);
    // 60 frames outlast 0.999 s, so the last whole step passes y 60 by 0.06, more than the
    // tolerance.
    ExpectAt(60, 60, 60 / 0.999, 0);
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
    ExpectAt(31, 0, 0, 0);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("done"));

    game.Run("Move.PathTo(o, V(60, 0, 0), 1); Move.PathTo(o, V(), 1):OnComplete(recorder('done'))");
    game.Step(10);
    game.Run("Move.StopMove(o)");
    ExpectAt(200, 10, 0, 0);
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
}

TEST_F(MoveActionTest, ACompletionFunctionCanChainTheNextMove) {
    for (const std::string start :
         {"Move.MoveTo(o, V(n, 0, 7), 0.1)", "Bezier.BezierTo(o, V(), V(), V(n, 0, 7), 0.1)"}) {
        game.Run("n = 0; function again() n = n + 1; if n <= 3 then " + start +
                 ":OnComplete(again) end end again()");
        ExpectAt(30, 3, 0, 7);
        // The fourth call counts n to 4 and starts no move.
        EXPECT_EQ(game.Eval("n, o:GetComponent(Bezier)"), "4 nil");
    }
}

TEST_F(MoveActionTest, AFailingCompletionFunctionIsLoggedOnce) {
    game.Run("Bezier.BezierTo(o, V(), V(), V(1, 0, 0), 0):OnComplete(function() error('broken') end)");
    ExpectAt(3, 1, 0, 7);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("broken")));
    // The component remains but is stopped, so three frames log one error.
    EXPECT_EQ(game.Eval("o:GetComponent(Bezier).isStart"), "false");
}

} // namespace
} // namespace nox::test
