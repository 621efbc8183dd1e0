/*
 * Runs Lua expressions against the helpers in Host.Util and Host.Utils, on a small scene built
 * anew for each test. Tables pair an expression with the result it must give, and values handed to
 * record form a trace that is read back in order.
 */
#include "support/TestGame.h"

namespace nox::test {
namespace {

class UtilTest : public testing::Test {
protected:
    UtilTest() {
        game.Run(R"(
            Util, Utils, V = Host.Util, Host.Utils, E.Vector3
            a = E.SceneObject.Find('A'); c = a:FindChild('B/C')
            function near(v, x, y, z) return V.Distance(v, V(x, y, z)) < 1e-4 end)");
    }

    TestGame game{
        {{"scenes/Boot.scene",
          SceneWith(
              R"({"name": "A", "transform": {"localPosition": [1, 0, 0], "localEulerAngles": [0, 90, 0]},
        "children": [{"name": "B", "active": false, "children": [{"name": "C"}]}, {"name": "D"}]})")}}};
};

TEST_F(UtilTest, TextsAndNumbers) {
    // The hash is h * 31 + byte in hexadecimal: 97 * 31 + 98 = 3105 = c21; fourteen letters wrap
    // past 64 bits. YB is the largest size unit, hence 1024.00YB. GetValue returns a stored false
    // instead of the default.
    const std::pair<const char*, const char*> cases[] = {
        {"Util.GetHashString('ab'), Util.GetHashString(('z'):rep(14))", "c21 df24a1108f8d5ac0"},
        {"Util.GetFileSizeString(1023), Util.GetFileSizeString(1536), Util.GetFileSizeString(2^90)",
         "1023.00B 1.50KB 1024.00YB"},
        {"Util.FloatEQ(1, 1.0000005), Util.FloatEQ(1, 1.000002), "
         "Util.TransferToFloat(Util.TransferToInt64(1.5))",
         "true false 1.5"},
        {"Utils.CalculatePlaces('ab中'), Utils.CalculatePlaces('éΩ😀\\xe4'), Utils.CalculatePlaces(nil)",
         "4 1 0"},
        {"Util.GetValue({k = false}, 'k', 1), Util.GetValue({}, 'k', 1), Utils.GetMemorySize() > 10000",
         "false 1 true"},
    };
    for (const auto& [expressions, expected] : cases)
        EXPECT_EQ(game.Eval(expressions), expected) << expressions;
    EXPECT_THAT(game.ErrorOf("Util.Md5('')"), HasSubstr("must be given"));
}

TEST_F(UtilTest, Geometry) {
    // Yaw is in radians from the z axis and not negative: (-1, 0, -1) gives 5/4 of pi, 3.9270.
    // Distance2D measures x and y, but DistanceSQ2D x and z, 9 + 144 = 153. The curve's second
    // point is its control: 0.25 * 4 + 0.5 * 2 + 0.25 * 8 = 4.
    const std::pair<const char*, double> cases[] = {
        {"Util.TranslateToYaw(V(1, 0, 0))", 1.5708},
        {"Util.VecToYaw(V(-1, 0, -1))", 3.9270},
        {"Util.TranslateToYaw(Util.TranslateToQuaternion(-1))", 5.2832},
        {"Util.GetIncludedAngle(V(1, 0, 0), V(0, 2, 0))", 90},
        {"Util.GetIncludedAngle(V(1, 0, 0), V())", 0},
        {"Util.Distance2D(V(), V(3, 4, 12))", 5},
        {"Util.DistanceSQ2D(V(), V(3, 4, 12))", 153},
        {"Util.GetRotateVector(V(0, 0, 1), 90).x", 1},
        {"Utils.RotateRound(V(2, 0, 0), V(1, 0, 0), V(0, 0, 5), 90).y", 1},
        {"Utils.GetRelativePosition(a.transform, V(4, 0, 0)).z", 3},
        {"Utils.GetBezierPoint(0.5, V(4), V(2), V(8)).x", 4},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_NEAR(game.Number(expression), expected, 1e-3) << expression;
    // Rounding can lift the cosine of parallel vectors just above 1, where an arc cosine gives
    // NaN. NaN < 0.1 is false, so the assert would catch it.
    game.Run("for i = 1, 200 do local v = V(i, 3, 7); assert(Util.GetIncludedAngle(v, v * 3) < 0.1) end");
}

// The first outputs of MT19937 for the seed 42 are 1608637542, 3421126067 and 4083286876.
TEST_F(UtilTest, ASeedFixesTheSequence) {
    game.Run("Utils.SetRandomseed(42)");
    // The upper bound is excluded: 1608637542 % 1000 = 542, then -100 + 3421126067 % 100 = -33,
    // then 4083286876 % 10 = 6. Random(5, 5) must not use up an output, or the later numbers would
    // shift.
    EXPECT_EQ(
        game.Eval("Utils.Random(0, 1000), Utils.Random(5, 5), Utils.Random(-100, 0), Utils.Random(0, 10)"),
        "542 5 -33 6");
    EXPECT_THAT(game.ErrorOf("Utils.Random(2, 1)"), HasSubstr("greater"));
}

TEST_F(UtilTest, AShuffleIsOneCycleOverItsRange) {
    // Values start equal to their positions, so following list[at] walks the permutation. The
    // start index counts from zero, so 1 spares the first element. The other five must return to 2
    // after exactly 5 steps, as in {1, 3, 4, 5, 6, 2}.
    game.Run(R"(
        for round = 1, 50 do
            local list = {1, 2}
            Util.AddList(list, {3, 4, 5, 6})
            Util.RandomArray(list, 1)
            local at, steps = list[2], 1
            while at ~= 2 do at, steps = list[at], steps + 1 end
            assert(list[1] == 1 and steps == 5)
        end)");
    EXPECT_THAT(game.ErrorOf("Util.RandomArray({}, 0)"),
                HasSubstr("failed to random array(0), illegal random index: (0, -1)"));
}

TEST_F(UtilTest, Hierarchies) {
    // C lies under the inactive B, so passing false hides it.
    EXPECT_EQ(game.Eval("Util.GetChildByName(a, 'C') == c, Util.GetChildByName(a, 'C', false), "
                        "Util.GetChildByName(a.transform, 'C') == Util.GetChildByName(a, 'C', 'Transform')"),
              "true nil true");
    EXPECT_EQ(game.Eval("Util.GetFullName(c), Util.GetFullName(c, a), Util.GetRoot(c.transform).name"),
              "/A/B/C /B/C A");
    // Returning false at C ends the whole walk, so D is not reached. The starting transform is not
    // visited either.
    EXPECT_EQ(game.Eval("Util.Traversal(a.transform, function(t) record(t.name) return t.name ~= 'C' end)"),
              "false");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("B", "C"));

    // ChangeLayer reaches every level, SetAllChildLayer only direct children: B turns 4 while c
    // keeps 3.
    game.Run("Util.ChangeLayer(a, 3); Utils.SetAllChildLayer(a.transform, 4)");
    EXPECT_EQ(game.Eval("a.layer, a:FindChild('B').layer, c.layer"), "3 4 3");

    game.Run("copy = Util.Instantiate(a, V(7, 8, 9), E.Quaternion.identity); Util.Destroy(copy, 0.5)");
    game.Step(29);
    EXPECT_EQ(game.Eval("copy.name, near(copy.transform.position, 7, 8, 9)"), "A true");
    game.Step(2);
    EXPECT_EQ(game.Eval("Utils.IsNull(copy), Utils.IsNull(a)"), "true false");

    game.Run("texture = E.RenderTexture(4, 4); Util.Destroy(texture)");
    EXPECT_EQ(game.Eval("Utils.IsNull(texture)"), "true");
}

TEST_F(UtilTest, Folders) {
    const TempWorkingFolder folder;
    WriteFiles(".",
               {{"from/a1.txt", "1"}, {"from/b.txt", "2"}, {"from/sub/a2.txt", "3"}, {"to/b.txt", "old"}});
    // The traversal takes a regular expression and enters subfolders. The move takes a wildcard
    // and stays in the top folder, so a2.txt is left behind.
    game.Run("Util.TraversalAssets('from', [[a\\d]], record); Util.MoveFilesToDirectory('from', 'a*', 'to')");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("from/a1.txt", "from/sub/a2.txt"));
    EXPECT_THAT(game.ErrorOf("Util.MoveFilesToDirectory('from', '*', 'to')"), HasSubstr("exists already"));
    EXPECT_THAT(game.ErrorOf("Util.TraversalAssets('from', ('('):rep(50000), record)"),
                HasSubstr("too long"));
    game.Run("Util.ClearDirectory('from'); Util.TraversalAssets('from', record)");
    EXPECT_EQ(ReadFiles("."), (Files{{"to/a1.txt", "1"}, {"to/b.txt", "old"}}));
}

} // namespace
} // namespace nox::test
