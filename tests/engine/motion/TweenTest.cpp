/*
 * Checks the easing curves on their own, then tweens made from Lua, by stepping the game and
 * comparing a Lua expression with a value worked out beforehand. A step is a sixtieth of a second,
 * so 0.5 s is 30 frames. The counts given to ExpectAfter() add up over a test, and a count of 0
 * looks at another value at the same moment. Callbacks leave their names in the trace, which shows
 * their order and number.
 */
#include "engine/base/Easing.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

TEST(EasingTest, TheCurvesHaveTheirPublishedValues) {
    // The last three rows are edges: InExpo is exactly 0 at 0, where 2^-10 would give about 0.001;
    // a time of 2 counts as the end; an unknown ease is a straight line.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.25f, 0.076120f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::OutCirc, 0.5f, 0.866025f},
        {Ease::OutElastic, 0.25f, 0.911612f},
        {Ease::InOutElastic, 0.25f, 0.011969f},
        {Ease::OutBack, 0.5f, 1.087697f},
        {Ease::InOutBack, 0.25f, -0.099682f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.117188f},
        {Ease::InExpo, 0, 0},
        {Ease::OutElastic, 2, 1},
        {Ease(99), 0.3f, 0.3f},
    };
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Eased(ease, t), expected, 1e-5) << static_cast<int>(ease);
}

class TweenTest : public testing::Test {
protected:
    TweenTest() {
        // `value` stays nil until a tween made by number() first calls back, which shows whether
        // one has started.
        game.Run(R"(
            H, V = Host.TweenHelper, E.Vector3
            o = E.SceneObject('o'); t = o.transform
            function number(from, to, seconds) return H.TweenToFloat(from, to, seconds, function(v) value = v end) end)");
    }

    void ExpectAfter(int frames, const std::string& expression, double expected) {
        game.Step(frames);
        EXPECT_NEAR(game.Number(expression), expected, 1e-3)
            << expression << " after " << frames << " more frames";
    }

    TestGame game;
};

TEST_F(TweenTest, DelayEaseLoopsAndCallbacks) {
    game.Run(R"(
        tween = number(0, 8, 0.5)
        H.TweenDelay(tween, 0.25); H.TweenEase(tween, E.Ease.InQuad); H.TweenLoop(tween, 2, E.LoopType.Yoyo)
        H.TweenOnStart(tween, recorder('start')); H.TweenOnStepComplete(tween, recorder('step'))
        H.TweenOnComplete(tween, recorder('complete')))");
    // The delay takes 15 frames, so nothing has happened at 14. At 30 the tween is halfway, and
    // InQuad gives 0.5 * 0.5 * 8 = 2. It reaches 8 at 45, and the yoyo brings it back through 2 to
    // 0 at 75.
    game.Step(14);
    EXPECT_EQ(game.Eval("value, #trace"), "nil 0");
    ExpectAfter(16, "value", 2);
    ExpectAfter(15, "value", 8);
    ExpectAfter(15, "value", 2);
    ExpectAfter(15, "value", 0);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("start", "step", "step", "complete"));
    // Killing a finished tween, even with true, must not complete it a second time.
    EXPECT_EQ(game.Eval("tween:Kill(true), tween.isActive, E.Tweens.activeCount, #trace"), "nil false 0 0");
}

TEST_F(TweenTest, ShortcutsStartFromWhereTheTargetIsWhenTheyBegin) {
    game.Run(R"(
        t:TweenLocalMove(V(10, 10, 0), 1):SetAxes(E.AxisConstraint.X):SetLoops(-1, E.LoopType.Incremental)
        t.localEulerAngles = V(0, 0, 10); t:TweenRotate(V(0, 0, 330), 1)
        t:TweenScale(V(3, 3, 3), 1):SetEase(E.EaseFactory.Stepped(2))
        t.localPosition = V(2, 5, 0))");
    // At 0.75 s the rotation has gone the short way, from 10 down by 0.75 * 40 to -20, which reads
    // as 340. The scale goes from 1 to 3 in two steps and has taken the first.
    ExpectAfter(45, "t.localEulerAngles.z", 340);
    ExpectAfter(0, "t.localScale.x", 2);
    // The move starts from x = 2, which was set after the tween was made: it is at 10 after one
    // pass, and half of another 8 makes 14. The constraint to X leaves y as the script set it.
    ExpectAfter(45, "t.localPosition.x", 14);
    ExpectAfter(0, "t.localPosition.y", 5);
    game.Run("E.SceneObject.Destroy(o)");
    ExpectAfter(1, "E.Tweens.activeCount", 0);
}

TEST_F(TweenTest, VectorsColoursWorldMovesAndFades) {
    game.Run(R"(
        H.TweenToVector3(V(0, 0, 0), V(6, 0, 0), 1, function(v) t.localPosition = v end)
        H.TweenToColor(E.Color(0, 0, 0, 1), E.Color(1, 0.5, 0, 1), 1, function(c) colour = c end)
        parent = E.SceneObject('parent').transform; parent.position, parent.localScale = V(100, 0, 0), V(2, 2, 2)
        child = E.SceneObject('child', parent).transform; child:TweenMove(V(110, 20, 0), 1)
        image = E.SceneObject('image'):AddComponent('Image'); image.color = E.Color(1, 0, 0, 1)
        image:TweenFade(0, 1)
        group = E.SceneObject('group'):AddComponent('CanvasGroup'); group:TweenFade(0.5, 1))");
    ExpectAfter(30, "t.localPosition.x", 3);
    EXPECT_EQ(game.Eval("colour.r, colour.g, colour.b, colour.a"), "0.5 0.25 0.0 1.0");
    // Halfway from 100 to 110 is 105, and within a parent at 100 with scale 2 that is (105 - 100)
    // / 2 = 2.5.
    EXPECT_EQ(game.Eval("child.position.x, child.position.y, child.localPosition.x"), "105.0 10.0 2.5");
    // The alpha alone moves, so the image may be tinted meanwhile.
    game.Run("image.color = E.Color(0, 1, 0, 0.5); t.localPosition = V(50, 0, 0)");
    // The next callback overwrites the 50. The fade keeps to its own course from 1 to 0, so alpha
    // is 0.25 at 0.75 s whatever the script set; the group goes from 1 to 0.5 and is at 0.625.
    ExpectAfter(15, "t.localPosition.x", 4.5);
    EXPECT_NEAR(game.Number("image.color.g"), 1, 1e-3);
    EXPECT_NEAR(game.Number("image.color.a"), 0.25, 1e-3);
    EXPECT_NEAR(game.Number("group.alpha"), 0.625, 1e-3);
}

TEST_F(TweenTest, ASequenceRunsItsElementsInTurnOnEveryPass) {
    game.Run(R"(
        s = E.Tweens.Sequence():Append(t:TweenLocalMove(V(6, 0, 0), 0.5)):Join(number(0, 1, 0.25))
        H.TweenOnCallback(s, recorder('middle'))
        s:AppendInterval(0.5):Append(t:TweenLocalMove(V(0, 0, 0), 0.5):OnComplete(recorder('back'))):SetLoops(2)
        H.TweenSeqOnComplete(s, recorder('done')))");
    for (int pass = 0; pass < 2; ++pass) {
        // A pass is 90 frames: 30 of moving, 30 of waiting and 30 of moving back. After 10 of them
        // x is 6 * 10 / 30 = 2, and the joined tween of 15 frames is at 2/3. Frame 50 falls in the
        // wait, and frame 75 is halfway back.
        ExpectAfter(10, "t.localPosition.x", 2);
        ExpectAfter(0, "value", 2.0 / 3);
        ExpectAfter(40, "t.localPosition.x", 6);
        ExpectAfter(25, "t.localPosition.x", 3);
        game.Step(15);
    }
    EXPECT_THAT(game.TakeTrace(), ElementsAre("middle", "back", "middle", "back", "done"));

    EXPECT_THAT(game.ErrorOf("s = E.Tweens.Sequence(); s:Append(s)"), HasSubstr("part of a sequence"));
    // An element that loops for ever is refused, since whatever follows it would have no time to
    // start at.
    EXPECT_THAT(game.ErrorOf("s:Append(number(0, 1, 1):SetLoops(-1))"), HasSubstr("without end"));
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
    game.Run("E.Tweens.Sequence():Append(t:TweenLocalMove(V(6, 0, 0), 0.5)):Append(t:TweenLocalMove(V(12, 0, "
             "0), 0.5))"
             ":SetLoops(2, E.LoopType.Yoyo)");
    // The way there takes 60 frames, so frame 75 is 15 into the way back, halfway from 12 to 6.
    // Frame 105 is halfway from 6 to 0.
    ExpectAfter(75, "t.localPosition.x", 9);
    ExpectAfter(30, "t.localPosition.x", 3);
    ExpectAfter(30, "t.localPosition.x", 0);
}

TEST_F(TweenTest, LinksIdsAndClocks) {
    game.Run(R"(
        paused = number(0, 1, 1); H.TweenLink(paused, o, E.LinkBehaviour.PauseOnDisable)
        killed = t:TweenScale(V(2, 2, 2), 1):SetLink(o, E.LinkBehaviour.KillOnDisable)
        named = t:TweenLocalMove(V(1, 0, 0), 1):SetId('slide'):SetUnscaled():OnComplete(recorder('never'))
        o:SetActive(false))");
    // While the object is off, `paused` stands still and `killed` ends, but `named`, which has no
    // link, runs on.
    game.Step(10);
    game.Run("o:SetActive(true); H.KillById(''); H.KillById('other')");
    // Only the 15 frames since the object came back count for `paused`, and 15 / 60 = 0.25.
    ExpectAfter(15, "value", 0.25);
    game.Run("E.Time.timeScale = 0");
    // `named` runs on unscaled time through all 10 + 15 + 5 = 30 frames, so a timeScale of 0 does
    // not hold it up.
    ExpectAfter(5, "t.localPosition.x", 0.5);
    game.Run("H.KillById('slide'); E.SceneObject.Destroy(o)");
    game.Step();
    EXPECT_EQ(game.Eval("killed.isActive, named.isActive, paused.isActive, #trace"), "false false false 0");
}

TEST_F(TweenTest, ACallbackMayKillStartDestroyOrFail) {
    // These callbacks change the set of tweens while it is being updated. `own` completes itself,
    // and just once. The sequence clears all tweens, itself included, so its second callback does
    // not come; the 100 tweens it starts have no length and must still reach their end value of 7.
    game.Run(R"(
        number(0, 1, 0):OnComplete(function() error('broken') end)
        local own = number(0, 1, 1):OnComplete(recorder('once'))
        own:OnUpdate(function() own:Kill(true) end)
        t:TweenScale(V(2, 2, 2), 1):OnStart(function() E.SceneObject.Destroy(o) end)
        E.Tweens.Sequence():AppendCallback(function()
            E.Tweens.Clear()
            for i = 1, 100 do number(0, 7, 0) end
        end):AppendCallback(recorder('never')))");
    ExpectAfter(2, "value", 7);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("once"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TweenTest, AnErrorInALoopingSequenceHoldsNoOtherTweenUp) {
    // The sequence loops without end and its callback fails on every update, yet the tween beside
    // it must be halfway on time.
    game.Run(R"(
        E.Tweens.Sequence():Append(H.TweenToFloat(0, 1, 0.1, function() error('broken') end)):SetLoops(-1)
        number(0, 1, 1))");
    ExpectAfter(30, "value", 0.5);
    // Makes the log write out its counts of repeated messages, so that those lines are checked as
    // well.
    Log::WriteRepeatCounts(true);
    EXPECT_THAT(game.TakeErrors(), testing::Each(HasSubstr("broken")));
}

} // namespace
} // namespace nox::test
