/*
 * Drives the visual components from scripts: animators, skeletons, particle emitters, lines,
 * lightning bolts and models drawn into textures. The fixture copies the inactive Hero under the
 * canvas and leaves globals that the tests share. A test sets up its objects, steps frames of 1/60
 * s, then compares script values, the trace, the log or a screenshot. Ink rectangles are x, y,
 * width and height in pixels, with y growing upwards.
 */
#include "engine/render/LineView.h"
#include "support/Gestures.h"
#include "support/Stage.h"

namespace nox::test {
namespace {

// Red and green share one texture, while other.png is a second one that the skeleton has to
// refuse. The hand slot stands before arm, which decides what is drawn on top. The state 'rest'
// plays the clip 'idle', so a lookup by state can be told from one by clip.
const Files ASSETS = {
    {"content/parts.png", PngOf({"rrgg"}, 10)},
    {"content/other.png", PngOf({"b"})},
    {"content/Parts.atlas", R"({"texture": "parts.png", "sprites": {
        "red": {"rect": [0, 0, 20, 10], "pivot": [0, 0]}, "green": {"rect": [20, 0, 20, 10], "pivot": [0, 0]}}})"},
    {"content/square.obj", "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nf 1 2 3 4\n"},
    {"content/hero.animator", R"({"states": [
        {"name": "idle", "length": 1}, {"name": "rest", "clip": "idle", "length": 2.5},
        {"name": "raise", "tracks": [{"object": "Arm", "field": "localEulerAngles", "z": [[0, 0], [1, 90]]}]}]})"},
    {"scenes/Boot.scene", UiSceneWith(R"({"name": "Hero", "active": false,
        "components": [{"type": "Animator", "controller": {"asset": "hero.animator"}}, {"type": "UiSkeleton", "slots": [
            {"name": "hand", "bone": {"object": "Ui/Hero/Arm/Hand"}, "attachment": {"asset": "Parts[green]"}},
            {"name": "arm", "bone": {"object": "Ui/Hero/Arm"}, "attachment": {"asset": "Parts[red]"}}]}],
        "children": [{"name": "Arm", "children": [{"name": "Hand", "transform": {"localPosition": [10, 0, 0]}}]}]},
        {"name": "Model", "active": false, "components": [{"type": "MeshView", "mesh": {"asset": "square.obj"}}]})")},
};

class SceneEffectsTest : public testing::Test {
protected:
    SceneEffectsTest() {
        // The copy is inactive like its source, so a test that needs it running activates it
        // first.
        game.Run(R"(
            manager = Host.AnimatorManager.Instance
            hero = E.SceneObject.Instantiate(E.SceneObject.Find('Hero'), ui.transform)
            animator, skeleton = hero:GetComponent('Animator'), hero:GetComponent('UiSkeleton')
            function at(x, y, z)
                local transform = E.SceneObject().transform
                transform.position = E.Vector3(x, y, z)
                return transform
            end)");
    }

    Stage game{ASSETS};
};

TEST_F(SceneEffectsTest, PlayAnimatorCallsBackOnceWhenTheRestOfTheClipHasPlayed) {
    // The wait is the rest of the clip divided by the speed at the time of the call: 60 frames for
    // 'whole', 30 for 'half', and 0.5 / 2 s = 15 for 'fast'. A later play does not cancel an
    // earlier wait. With no controller, 'bare' is not called back.
    game.Run(R"(
        bare = add('Animator')
        manager:PlayAnimator(bare, 'idle', recorder('bare'), 0)
        hero:SetActive(true)
        manager:PlayAnimator(animator, 'raise', recorder('whole'), 0)
        manager:PlayAnimator(animator, 'raise', recorder('half'), 0.5)
        animator.speed = 2
        manager:PlayAnimator(animator, 'raise', recorder('fast'), -1, 0.5))");
    EXPECT_EQ(game.Eval("animator:FindState('raise').time"), "0.5");
    game.Step(10);
    // The trace is read at frames 22 and 34, after the waits of 15 and 30 frames and before the 60
    // of 'whole'.
    for (const char* name : {"fast", "half"}) {
        EXPECT_THAT(game.TakeTrace(), IsEmpty());
        game.Step(12);
        EXPECT_THAT(game.TakeTrace(), ElementsAre(name));
    }
    game.Step(120);
    EXPECT_THAT(game.TakeTrace(), ElementsAre("whole"));
    // Lengths are found by clip name: 'idle' gives the 2.5 of the state 'rest', and 'rest' itself,
    // which is no clip, gives 0.
    EXPECT_EQ(
        game.Eval("manager:GetAnimationTimes(animator, 'idle'), manager:GetAnimationTimes(animator, 'rest'),"
                  "manager:GetAnimationTimes(bare, 'idle')"),
        "2.5 0.0 0.0");
}

TEST_F(SceneEffectsTest, PlayAnimatorTakesAWholeFloatAsTheTimeAndAnIntegerAsTheLayer) {
    game.Run("hero:SetActive(true); manager:PlayAnimator(animator, 'raise', recorder('float'), 1.0)");
    EXPECT_EQ(game.Eval("animator:FindState('raise').time"), "1.0");
    // The clip was started at its end, so one frame is enough.
    game.Step();
    EXPECT_THAT(game.TakeTrace(), ElementsAre("float"));
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());

    // Lua keeps the integer 1 apart from the float 1.0. Here it picks a layer, and that layer has
    // no such state.
    game.Run("manager:PlayAnimator(animator, 'raise', nil, 1)");
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("no state \"raise\"")));
}

TEST_F(SceneEffectsTest, ASkeletonFollowsItsBonesAndDrawsItsSlotsInOrder) {
    game.Run("hero:SetActive(true)");
    // Red covers x 50 to 70 and green, whose bone is 10 further on, 60 to 80. Both lie at 65,
    // where the later slot wins.
    EXPECT_EQ(InkOf(Screenshot()), (Rect{50, 50, 30, 10}));
    EXPECT_THAT(Screenshot().At(65, 55), IsColor("red"));
    EXPECT_THAT(Screenshot().At(75, 55), IsColor("lime"));

    game.Run("animator:Play('raise')");
    game.Step(70);
    // After a quarter turn the sprites run upwards: red spans y 50 to 70 and green 60 to 80, while
    // their height of 10 now lies left of x 50.
    EXPECT_EQ(InkOf(Screenshot()), (Rect{40, 50, 10, 30}));

    // Removing from an unknown slot is passed over, whereas SetAttachment raises an error for one.
    game.Run("Host.SkeletonHelper.RemoveAttachment(skeleton, 'none') "
             "Host.SkeletonHelper.RemoveAttachment(skeleton, 'arm')");
    EXPECT_EQ(InkOf(Screenshot()), (Rect{40, 60, 10, 20}));
    EXPECT_THAT(game.ErrorOf("skeleton:SetAttachment('arm', res:GetSprite('other.png'))"),
                HasSubstr("one texture"));
    EXPECT_THAT(game.ErrorOf("skeleton:SetAttachment('leg', nil)"), HasSubstr("no slot \"leg\""));

    game.Run("skeleton:SetAttachment('arm', skeleton:GetAttachment('hand'))"
             "E.SceneObject.Destroy(hero:FindChild('Arm/Hand'))");
    // The arm slot now shows the green sprite. The hand slot has lost its bone and draws nothing.
    EXPECT_EQ(InkOf(Screenshot()), (Rect{40, 50, 10, 20}));
    game.Run("Host.SkeletonHelper.RemoveAllAttachment(skeleton)");
    EXPECT_EQ(InkOf(Screenshot()), Rect());
}

TEST_F(SceneEffectsTest, EmittersKeepTheirRateAndLimitAndPlayTogether) {
    game.Run(R"(
        once = add('ParticleEmitter', {loops = false, duration = 0.55, burst = 3, rate = 10})
        capped = add('ParticleEmitter', {rate = 1e9, maxParticles = 20}, once)
        hidden = add('ParticleEmitter', {}, once)
        hidden.sceneObject:SetActive(false))");
    game.Step(50);
    // The burst gives 3 and the rate of 10 a second gives 5 more within 0.55 s, together 8.
    EXPECT_EQ(game.Eval("once.particleCount, once.isEmitting, capped.particleCount"), "8 false 20");
    // Stopping ends the emission but lets living particles run out: 20 are left a frame later and
    // none after 70 more.
    game.Run("manager:StopAllChildParticle(once.transform)");
    game.Step();
    EXPECT_EQ(game.Eval("capped.particleCount"), "20");
    game.Step(70);
    EXPECT_EQ(game.Eval("once.particleCount, capped.particleCount"), "0 0");
    game.Run("manager:PlayAllChildParticle(once.transform)");
    game.Step();
    // Playing starts the finished emitter afresh with its burst, but leaves the one on an inactive
    // object idle.
    EXPECT_EQ(game.Eval("once.particleCount, capped.particleCount, hidden.isEmitting"), "3 20 false");
}

TEST_F(SceneEffectsTest, AnEmitterThatAsksForMoreThanTheLimitGetsTheLimitAndOneWarning) {
    // Lifetimes of 9 s keep particles from dying within the three frames, so the counts show the
    // limit itself.
    game.Run(R"(
        bursting = add('ParticleEmitter', {burst = 1e9, maxParticles = 1e9, lifetimeRange = E.Vector2(9, 9)})
        flowing = add('ParticleEmitter', {rate = 1e9, maxParticles = 2147483647, lifetimeRange = E.Vector2(9, 9)}))");
    game.Step(3);
    EXPECT_EQ(game.Eval("bursting.particleCount, flowing.particleCount"), "10000 10000");
    EXPECT_THAT(game.TakeWarnings(),
                ElementsAre(HasSubstr("asks for 1000000000 particles, and keeps 10000"),
                            HasSubstr("asks for 2147483647 particles, and keeps 10000")));
}

TEST_F(SceneEffectsTest, ParticlesAreDrawnByCamerasOrElseOnceOnTheCanvas) {
    // Half-transparent colours reveal double drawing: over black, one pass gives 0x80 and a second
    // would give 0xC0.
    game.Run(R"(
        watch()
        function spark(color, parent)
            local one, half = E.Vector2(1, 1), E.Color(color.r, color.g, 0, 0.5)
            return add('ParticleEmitter', {burst = 1, rate = 0, loops = false, spread = 0, speedRange = one * 0.4,
                                           sizeRange = one * 0.2, startColor = half, endColor = half}, parent)
        end
        first = spark(red)
        spark(green, first).transform.localPosition = E.Vector3(0.3, 0, 0))");
    game.Step(31);
    // The camera shows a unit as 10 pixels. Half a second at speed 0.4 lifts the sparks by 2
    // pixels; they are 2 wide and 3 apart.
    EXPECT_EQ(InkOf(Screenshot()), (Rect{49, 51, 5, 2}));

    // The second call must add nothing: two emitters end up with two UiParticles, not four.
    game.Run("first.transform:SetParent(ui.transform, false)"
             "for i = 1, 2 do Host.AnimatorManager.AddParticleToUI(first.sceneObject) end");
    const Picture screen = Screenshot();
    EXPECT_EQ(game.Eval("#first.sceneObject:GetComponentsInChildren('UiParticles')"), "2");
    // On the canvas a unit is 100 pixels, so sparks of 20 pixels are centred at (50, 70) and (80,
    // 70).
    EXPECT_EQ(InkOf(screen), (Rect{40, 60, 50, 20}));
    EXPECT_THAT(screen.At(50, 70), IsColor("#800000"));
    EXPECT_THAT(screen.At(80, 70), IsColor("#008000"));
    game.Step(15);
    EXPECT_EQ(InkOf(Screenshot()), (Rect{40, 70, 50, 20}));
    game.Step(30);
    EXPECT_EQ(InkOf(Screenshot()), Rect());
}

TEST_F(SceneEffectsTest, ALineKeepsItsWidthRoundACorner) {
    game.Run(
        "watch(); add('LineView', {width = 1, color = red, points = "
        "{E.Vector3(-3, 0, 0), E.Vector3(2, 0, 0), E.Vector3(2, 4, 0)}}).transform.position = E.Vector3.one");
    const Picture screen = Screenshot();
    // The points count as world positions, so the object's own position shifts nothing. At 10
    // pixels a unit, x runs from 20 to 70 + 5 and y from 50 - 5 to 90.
    EXPECT_EQ(InkOf(screen), (Rect{20, 45, 55, 45}));
    // The outer corner is filled out to its tip, while (63, 57) lies just beyond the inner corner
    // at (65, 55).
    EXPECT_THAT(screen.At(74, 46), IsColor("red"));
    EXPECT_THAT(screen.At(63, 57), IsColor("black"));
}

TEST_F(SceneEffectsTest, ABoltGrowsAfterTheFirstSecondUntilItIsStopped) {
    game.Run("bolt = add('DynamicLightningBoltItem')");
    // Held by reference, so later checks see what the bolt has drawn by then.
    const auto& points = SceneObject::Find("DynamicLightningBoltItem")->GetComponent<LineView>()->points;
    game.Step(59);
    EXPECT_EQ(points.size(), 0u);
    game.Step(16);
    // Six halvings of the way give 2^6 + 1 = 65 points.
    ASSERT_EQ(points.size(), 65u);
    EXPECT_EQ(points.back(), Vector3(0.1f, -2.5f, 0));

    game.Run("bolt:StartLightning(at(1, 0, 0), at(11, 0, 0))");
    game.Step(12);
    // The bolt starts over and grows by five points a frame: 12 frames give 61, and the 13th
    // completes the 65.
    EXPECT_EQ(points.size(), 61u);
    game.Step();
    EXPECT_EQ(points.front(), Vector3(1, 0, 0));
    // Index 32 is the middle of the way from x 1 to 11. It is pushed sideways, so its x stays 6.
    EXPECT_NEAR(points.at(32).x, 6, 1e-3);
    EXPECT_GT(glm::distance(points[32], {6, 0, 0}), 0.149f);
    for (const Vector3& point : points)
        EXPECT_LT(std::hypot(point.y, point.z), 1.5f * 2 * 1.1f);

    // A segment of n gives 2^n + 1 points, and 9 is out of range and gives the 2 of segment 0.
    // Start and end coincide, so a way of no length must still yield finite points. At five a
    // frame, 257 points need all 52 frames.
    for (const auto& [segment, count] : {std::pair(0, 2u), {1, 3}, {8, 257}, {9, 2}}) {
        game.Run(fmt::format("bolt.segment = {}; bolt:StartLightning(at(1, 2, 3), at(1, 2, 3))", segment));
        game.Step(52);
        EXPECT_EQ(points, std::vector(count, Vector3(1, 2, 3)));
    }
    // A missing end point stops the bolt just as StopLightning does.
    for (const char* stop : {"bolt:StopLightning()", "bolt:StartLightning(bolt.transform, nil)"}) {
        game.Run("bolt.segment = 6; bolt:StartLightning(at(0, 0, 0), at(1, 0, 0))");
        game.Step();
        game.Run(stop);
        game.Step();
        EXPECT_EQ(points.size(), 0u) << stop;
    }
}

TEST_F(SceneEffectsTest, ABoltShowsOneCellThroughAMaterialOfItsOwn) {
    // The object is inactive while the fields are set, so they are in place before the bolt
    // starts.
    game.Run(R"(
        shared = E.Material()
        function boltOf(columns, rows)
            local object = add('LineView', {material = shared}).sceneObject
            object:SetActive(false)
            local bolt = object:AddComponent('DynamicLightningBoltItem')
            bolt.matTextureColumns, bolt.matTextureRows, bolt.animationMode = columns, rows, 1
            object:SetActive(true)
            return bolt
        end
        grid, single = boltOf(4, 2), boltOf(0, -1)
        scale, cells = grid:GetComponent('LineView').material:GetVector('textureScale'), grid.matTextureOffset)");
    // With 4 columns and 2 rows a cell is 1/4 by 1/2. The sixth cell is column 1 of row 1, counted
    // from 0. The shared material keeps its scale of 1.
    EXPECT_EQ(
        game.Eval("scale.x, scale.y, #cells, cells[6].x, cells[6].y, shared:GetVector('textureScale').x"),
        "0.25 0.5 8 0.25 0.5 1.0");
    // Counts below 1 become 1, and a single cell leaves nothing to animate, so the mode drops to
    // 0.
    EXPECT_EQ(game.Eval("grid.animationMode, single.animationMode, single.matTextureRows"), "1 0 1");
}

TEST_F(SceneEffectsTest, EachElementDrawsItsOwnCopyIntoATexture) {
    game.Run(R"(
        template = E.SceneObject('Template')
        add('MeshView', {mesh = E.SceneObject.Find('Model'):GetComponent('MeshView').mesh}, template)
        system = Host.RenderGoInUISys.Instance
        a, b = system:GetElement('a', template), system:GetElement('b', template)
        b:ChangeElementGoLocalPos(E.Vector3(0.06, 0, 5))
        b:ChangeElementGoLocalEulerAngles(E.Vector3())
        b:ChangeElementGoLocalScale(E.Vector3.one * 0.15)
        add('TextureImage', {texture = b.RenderTexture}, ui))");
    game.Step();
    // The offset of 0.06 and the side of 2 * 0.15 = 0.3 appear in the same ratio, as 10 and 50
    // pixels.
    EXPECT_EQ(InkOf(Screenshot()), (Rect{35, 25, 50, 50}));
    // A known name returns its element, so no template is needed. Elements stand 50 apart from x
    // 1000 on, in order of creation.
    EXPECT_EQ(game.Eval("b == system:GetElement('b', nil), b.GO.path, b.GO.transform.position.x"),
              "true RenderGoInUISys/b 1050.0");

    game.Run(R"(
        inner = b.GO:FindChild('Template(Clone)/MeshView'):AddComponent('Animator')
        a:ChangeAnim(animator.controller)
        b:ChangeAnim(animator.controller))");
    // The copy without an Animator gets one, and the other's nested Animator is reused.
    EXPECT_EQ(
        game.Eval("#a.GO:GetComponentsInChildren('Animator'), #b.GO:GetComponentsInChildren('Animator'),"
                  "inner.controller == animator.controller"),
        "1 1 true");

    game.Run("texture = b.RenderTexture; system:Destroy()");
    // The extra parentheses cut pcall down to its first result, which is false because the texture
    // went with the system.
    EXPECT_EQ(
        game.Eval(
            "E.SceneObject.Find('RenderGoInUISys'), b.GO, (pcall(function() return texture.width end))"),
        "nil nil false");
    EXPECT_EQ(InkOf(Screenshot()), Rect());
    game.Run("system = Host.RenderGoInUISys.Instance; system:GetElement('a', template)");
    EXPECT_EQ(game.Eval("system:GetElement('b', template).GO.transform.localPosition.x"), "50.0");

    game.Run("Host.LuaManager.LoadScene('Boot')");
    game.StepUntil("not E.SceneObject.Find('RenderGoInUISys')");
    // The system held from before the load still works, and its first new element stands at 1000
    // again.
    EXPECT_EQ(game.Eval("system:GetElement('b', E.SceneObject()).GO.transform.position.x"), "1000.0");
}

} // namespace
} // namespace nox::test
