/*
 * Scenes written as JSON are loaded into a TestGame, Lua casts rays or alters a body there, and
 * the results come back as text or numbers to compare.
 */
#include "support/TestGame.h"

namespace nox::test {
namespace {

TEST(PhysicsTest, ARayHitsTheNearestColliderAsItIsTurnedAndScaled) {
    TestGame game({{"scenes/Boot.scene", SceneWith(R"(
        {"name": "Ball", "transform": {"localPosition": [0, 0, 10], "localScale": [4, 4, 4]}, "components": [{"type": "SphereCollider"}]},
        {"name": "Box", "layer": 1, "transform": {"localPosition": [0, 0, 5], "localEulerAngles": [0, 90, 0]},
         "components": [{"type": "BoxCollider", "size": [4, 1, 1]}]})")}});
    game.Run(R"(function cast(x, ...)
        local hit = E.RayHit.Cast(E.Ray(E.Vector3(x, 0, 0), E.Vector3(0, 0, 2)), ...)
        return hit and ('%s %.1f'):format(hit.collider.name, hit.distance)
    end)");
    // Turned by 90 degrees, the box has its 4 units along z, so its face is at 5 - 2 = 3. At x =
    // 1.2 the ray passes it and meets the ball at 10 - sqrt(4 - 1.44) = 8.4. The mask 1 leaves out
    // layer 1, the box's.
    EXPECT_EQ(game.Eval("cast(0), cast(1.2), cast(2.1), cast(0, 2.9), cast(0, 100, 1)"),
              "Box 3.0 Ball 8.4 nil nil Ball 8.0");
}

TEST(PhysicsTest, ABodyFallsUntilItRestsAndOddNumbersDoNoHarm) {
    TestGame game({{"scenes/Boot.scene", SceneWith(R"(
        {"name": "Floor", "transform": {"localScale": [10, 2, 1]}, "components": [{"type": "Body2D", "motion": "Static"}]},
        {"name": "Ball", "transform": {"localPosition": [0, 3, 7]}, "components": [{"type": "Body2D", "shape": "Circle"}]})")}});
    game.Run("ball = E.SceneObject.Find('Ball'):GetComponent('Body2D')");
    game.Step(120);
    // The floor's top is at 1 and the circle's radius is 0.5.
    EXPECT_NEAR(game.Number("ball.transform.position.y"), 1.5, 0.02);
    EXPECT_EQ(game.Number("ball.transform.position.z"), 7);

    game.Run("ball.size = E.Vector2(0, 0/0); ball.offset = E.Vector2(1e30, 0); ball.velocity = "
             "E.Vector2(1/0, 0/0)");
    game.Step(5);
    EXPECT_LT(std::abs(game.Number("ball.transform.position.y")), 100);
}

} // namespace
} // namespace nox::test
