/*
 * Checks where anchors, stacks, grids and fitters place things, how text wraps, and how little
 * work and memory a change costs. A test builds a scene from JSON, changes it through scripts or
 * directly, and compares rectangles given in the space of the parent, with y pointing up. Places
 * are read after pending layout has been carried out. The tests of cost compare running counters,
 * or the heap's size, from before and after a step.
 */
#include "engine/canvas/CanvasUpdater.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Screen.h"
#include "support/Gestures.h"
#include "support/Pixels.h"

#include <malloc.h>

namespace nox::test {
namespace {

TestGame GameWith(const std::string& children) {
    return TestGame({{"scenes/Boot.scene", UiSceneWith(children)}});
}

/// In the space of its parent, once what is due has been laid out.
Rect PlaceOf(const std::string& path) {
    // Layout is put off until an update, so without this a change just made would still show its
    // old place. The object must exist and have a parent.
    CanvasUpdater::Instance().Update();
    const UiTransform& transform = *UiTransform::Of(SceneObject::Find(path));
    return transform.BoundsIn(*transform.Parent());
}

TEST(LayoutTest, AnchorsFollowTheScreenAndTheScaler) {
    TestGame game = GameWith(R"({"name": "Bar", "transform":
        {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-40, 60], "anchoredPosition": [0, -10]}})");
    // The canvas is 540 by 960 around its centre. The bar is as wide as it less 40, so it spans
    // -250 to 250, and its top lies 10 below 480, which puts its lower edge at 410.
    EXPECT_EQ(PlaceOf("Bar"), (Rect{-250, 410, 500, 60}));
    game.Run("E.SceneObject.Instantiate(E.SceneObject.Find('Bar'), E.SceneObject.Find('Ui').transform)");
    EXPECT_EQ(PlaceOf("Bar(Clone)"), PlaceOf("Bar"));

    Screen::Instance() = {1080, 960};
    game.Run("ui = E.SceneObject.Find('Ui'); ui:AddComponent('CanvasScaler')");
    // The scaler keeps the canvas 540 wide, so on 1080 pixels its scale is 2 and its height 480:
    // the bar's lower edge is 240 - 10 - 60 = 170. Its centre, 200 above the middle, lies at 480 +
    // 2 * 200 = 880 on the screen.
    EXPECT_EQ(PlaceOf("Bar"), (Rect{-250, 170, 500, 60}));
    EXPECT_EQ(CenterOf("Bar"), Vector2(540, 880));
    game.Run("Host.UiManager.Instance:ResetScreenMatch(ui); Host.UiManager.Instance:ResetScreenMatch(nil)");
    // Now the height is matched instead: the scale is 1 and the canvas 1080 wide, which leaves the
    // bar 1040. The call with nil must do no harm.
    EXPECT_EQ(PlaceOf("Bar"), (Rect{-520, 410, 1040, 60}));
}

TEST(LayoutTest, AStackSharesItsRoomAndFollowsItsChildren) {
    TestGame game = GameWith(R"({"name": "Row", "transform": {"sizeDelta": [200, 50], "pivot": [0, 0]},
        "components": [{"type": "StackLayout", "isVertical": false, "spacing": 10, "padding": [5, 5, 5, 5]}],
        "children": [{"name": "A", "components": [{"type": "LayoutSize", "min": [20, -1], "preferred": [60, -1]}]},
                     {"name": "B", "components": [{"type": "LayoutSize", "preferred": [40, -1], "flexible": [1, -1]}]}]})");
    // Inside the padding there are 190. Less the spacing of 10 and the wishes of 60 and 40, 80 are
    // left, and they go to B, the only flexible one: 40 + 80 = 120.
    EXPECT_EQ(PlaceOf("A"), (Rect{5, 5, 60, 40}));
    EXPECT_EQ(PlaceOf("B"), (Rect{75, 5, 120, 40}));
    game.Run("a = E.SceneObject.Find('A'):GetComponent('LayoutSize'); a.isIgnored = true");
    EXPECT_EQ(PlaceOf("B"), (Rect{5, 5, 190, 40}));
    game.Run("a.isIgnored = false");
    EXPECT_EQ(PlaceOf("B"), (Rect{75, 5, 120, 40}));
    game.Run("E.SceneObject.Find('Row').transform.sizeDelta = E.Vector2(80, 50); "
             "E.SceneObject.Find('B').transform.siblingIndex = 0");
    // Now 60 are to be shared where 100 are wished for. Each child gets its minimum and the same
    // part of what it wishes beyond it: 40 of 80, a half. So A has 20 + 20 = 40 and B has 20, and
    // A, now second, starts at 5 + 20 + 10 = 35.
    EXPECT_EQ(PlaceOf("A"), (Rect{35, 5, 40, 40}));
    game.Run("E.SceneObject.Destroy(E.SceneObject.Find('B'))");
    EXPECT_EQ(PlaceOf("A"), (Rect{5, 5, 60, 40}));
}

TEST(LayoutTest, AGridWrapsAndAFitterGrowsWithIt) {
    TestGame game = GameWith(R"({"name": "Grid", "transform": {"pivot": [0, 1]},
        "components": [{"type": "GridLayout", "cellSize": [45, 20], "spacing": [10, 5]}, {"type": "SizeFitter", "fitsHeight": true}],
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // Two cells and their gap just fill the width of 100 (45 + 10 + 45), so C begins a second row,
    // and the fitter makes the grid 20 + 5 + 20 = 45 high.
    EXPECT_EQ(PlaceOf("C"), (Rect{0, -45, 45, 20}));
    EXPECT_EQ(PlaceOf("Grid").height, 45);
    game.Run("E.SceneObject.Find('A'):SetActive(false)");
    EXPECT_EQ(PlaceOf("C"), (Rect{55, -20, 45, 20}));
}

TEST(LayoutTest, AGridCellIsLaidOutAsTheSameCellInAStack) {
    // A grid places its cells whatever they wish for, and then lays out each one whole; a stack lays out its
    // children walk by walk. Heights that follow from widths come out the same either way.
    const auto cell = [](const std::string& name, const std::string& components) {
        return fmt::format(
            R"({{"name": "{0}", "components": [{1}{{"type": "StackLayout", "stretchesAcross": true}}],
            "children": [{{"name": "Text{0}", "components": [{{"type": "Label", "text": "one two three four five", "wraps": true}}]}},
                         {{"name": "Fit{0}", "components": [{{"type": "Label", "text": "six"}}, {{"type": "SizeFitter", "fitsWidth": true}}]}}]}})",
            name, components);
    };
    TestGame game = GameWith(fmt::format(
        R"({{"name": "Grid", "transform": {{"sizeDelta": [400, 400]}},
            "components": [{{"type": "GridLayout", "cellSize": [90, 200]}}], "children": [{}]}},
        {{"name": "Stack", "transform": {{"sizeDelta": [400, 400]}},
            "components": [{{"type": "StackLayout", "stretchesAcross": false}}], "children": [{}]}})",
        cell("G", ""), cell("S", R"({"type": "LayoutSize", "preferred": [90, 200]}, )")));
    // The text must really wrap; on a single line its height would not depend on the width, and
    // the comparison would show nothing.
    ASSERT_GT(PlaceOf("TextG").height, PlaceOf("FitG").height);
    for (const std::string name : {"", "Text", "Fit"}) {
        const Rect grid = PlaceOf(name + "G");
        const Rect stack = PlaceOf(name + "S");
        EXPECT_EQ(grid.Size(), stack.Size()) << name;
        // The cells themselves lie at different places in their parents, so only their sizes are
        // compared.
        if (!name.empty()) {
            EXPECT_EQ(grid.Min(), stack.Min()) << name;
        }
    }
}

TEST(LayoutTest, TextWrapsAtBlanksAndBetweenChineseCharacters) {
    TestGame game = GameWith(R"({"name": "Text", "components": [{"type": "Label", "fontSize": 24}]})");
    Label& label = *SceneObject::Find("Text")->GetComponent<Label>();
    // A line is 100 wide, so four Chinese characters of 24 fit. The blank or line break at which a
    // line ends is not counted: 7 and 5 of 13. A comma may not begin a line, so the character
    // before it moves down with it. A word longer than a line is split, and an empty text still
    // has one line.
    const std::pair<std::string, std::vector<size_t>> cases[] = {
        {"one two three", {7, 5}}, {"a\n\nb", {1, 0, 1}},    {"一二三四五", {4, 1}},
        {"一二三四，五", {3, 3}},  {"mmmmmmmmm", {4, 4, 1}}, {"", {0}},
    };
    for (const auto& [text, lengths] : cases) {
        label.SetText(text);
        game.Step();
        std::vector<size_t> counts;
        for (const TextLayout::Line& line : label.Layout().Lines())
            counts.push_back(line.count);
        EXPECT_EQ(counts, lengths) << text;
    }
    EXPECT_EQ(label.MeasureText("一二三\n四").x, 72);

    label.SetText("a b");
    game.Step();
    const std::vector<Vertex>& vertices = label.GetGeometry().vertices;
    // Four corners for each letter and none for the blank. The first corners run to the right,
    // then down.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_LT(vertices[0].position.x, vertices[1].position.x);
    EXPECT_GT(vertices[1].position.y, vertices[2].position.y);
}

TEST(LayoutTest, ALongTextKeepsAboutWhatDrawingItNeedsAndGivesItBackWhenItGoes) {
    TestGame game = GameWith(R"({"name": "Text", "components": [{"type": "Label"}]})");
    Label& label = *SceneObject::Find("Text")->GetComponent<Label>();
    game.Step();
    // What malloc has handed out, together with the large blocks that it maps on their own and
    // counts apart; a long text's buffers may well be among those.
    const auto heap = [] {
        const auto info = mallinfo2();
        return static_cast<double>(info.uordblks + info.hblkhd);
    };
    constexpr size_t CHARACTERS = 16 * 8000;
    std::string text;
    for (size_t i = 0; i < CHARACTERS / 16; ++i)
        text += "abcdefghijklmno\n";
    // Taken once the text is built, so its own characters are already counted in.
    const double before = heap();
    label.SetText(std::move(text));
    game.Step(2);
    EXPECT_LT((heap() - before) / CHARACTERS, 200);
    // Shows that the whole text was laid out, so that the low figure does not come from work left
    // undone.
    EXPECT_GT(label.Layout().Lines().size(), CHARACTERS / 16);

    label.SetText("a b");
    game.Step(2);
    // 8 bytes for each of 128000 characters are about 1 MB: buffers kept at the size of the long
    // text would pass that.
    EXPECT_LT((heap() - before) / CHARACTERS, 8);
}

TEST(LayoutTest, ANewWishLaysOutOnlyWhatItCanMove) {
    // The cells of a grid keep their size, whatever their texts wish for; a stack follows its children.
    const auto cell = [](const std::string& name) {
        return fmt::format(
            R"({{"name": "{0}", "components": [{{"type": "StackLayout", "stretchesAcross": false}},
            {{"type": "LayoutSize"}}], "children": [{{"name": "Text{0}", "components": [{{"type": "Label", "text": "a"}}]}}]}})",
            name);
    };
    TestGame game = GameWith(fmt::format(R"({{"name": "Grid", "transform": {{"pivot": [0, 1]}},
        "components": [{{"type": "GridLayout", "cellSize": [100, 40]}}], "children": [{}, {}, {}]}},
        {{"name": "List", "components": [{{"type": "StackLayout"}}], "children": [
            {{"name": "First", "components": [{{"type": "Label", "text": "a"}}]}},
            {{"name": "Second", "components": [{{"type": "Label", "text": "b"}}]}}]}})",
                                         cell("A"), cell("B"), cell("C")));
    const Rect cellA = PlaceOf("A");
    const Rect cellB = PlaceOf("B");
    // The number is how many rectangles may be laid out again. A wish inside a cell goes no
    // further than the cell and its text. Leaving or rejoining the grid moves the other cells, and
    // 7 is as many as the grid, its three cells and their texts. The list has to follow its label:
    // 3.
    const std::pair<const char*, int64_t> cases[] = {
        {"E.SceneObject.Find('TextA'):GetComponent('Label').text = 'abc'", 2},
        {"E.SceneObject.Find('TextB'):GetComponent('Label').fontSize = 40", 2},
        {"E.SceneObject.Find('A'):GetComponent('LayoutSize').preferred = E.Vector2(300, 300)", 2},
        {"E.SceneObject.Find('A'):GetComponent('LayoutSize').isIgnored = true", 7},
        {"E.SceneObject.Find('A'):GetComponent('LayoutSize').isIgnored = false", 7},
        {"E.SceneObject.Find('First'):GetComponent('Label').text = 'a\\nb'", 3},
    };
    for (const auto& [change, expected] : cases) {
        game.Run(change);
        // Read after the change and before the step, so that only the step's own layout is
        // counted.
        const int64_t before = CanvasUpdater::Instance().GetCounts().rectangles;
        game.Step();
        EXPECT_EQ(CanvasUpdater::Instance().GetCounts().rectangles - before, expected) << change;
        if (!UiTransform::Of(SceneObject::Find("A"))->IsLaidOutByParent()) {
            // While A is left out, B moves up into the first cell.
            EXPECT_EQ(PlaceOf("B"), cellA);
        }
    }
    EXPECT_EQ(PlaceOf("A"), cellA);
    EXPECT_EQ(PlaceOf("B"), cellB);
    const Label& text = *SceneObject::Find("TextA")->GetComponent<Label>();
    EXPECT_EQ(PlaceOf("TextA").width, text.PreferredWidth());
    EXPECT_GT(text.PreferredWidth(), text.MeasureText("a").x);
    const Label& grown = *SceneObject::Find("TextB")->GetComponent<Label>();
    EXPECT_EQ(PlaceOf("TextB").width, grown.MeasureText("a").x);
    const Label& first = *SceneObject::Find("First")->GetComponent<Label>();
    EXPECT_EQ(PlaceOf("First").height, first.MeasureText("a\nb").y);
    // The first label has grown to two lines, and the second must have moved down to touch its
    // lower edge.
    EXPECT_FLOAT_EQ(PlaceOf("Second").Max().y, PlaceOf("First").y);
}

class Shifting : public MeshEffect {
    void ModifyMesh(Geometry& mesh) override {
        for (Vertex& vertex : mesh.vertices)
            vertex.position.x += 7;
    }
};

TEST(LayoutTest, OnlyWhatHasChangedIsRebuilt) {
    TestGame game = GameWith(R"({"name": "List", "components": [{"type": "StackLayout"}], "children": [
        {"name": "A", "components": [{"type": "Label", "text": "a"}]}, {"name": "B", "components": [{"type": "Image"}]}]})");
    const auto rebuildsOf = [&](const std::string& change) {
        // A copy, since the counters go on running during the steps.
        const CanvasUpdater::Counts before = CanvasUpdater::Instance().GetCounts();
        game.Run(change);
        game.Step(2);
        const CanvasUpdater::Counts& after = CanvasUpdater::Instance().GetCounts();
        return std::vector{after.layouts - before.layouts, after.meshes - before.meshes,
                           after.drawLists - before.drawLists, after.replacedMeshes - before.replacedMeshes};
    };
    EXPECT_THAT(rebuildsOf(""), ElementsAre(1, 2, 1, 0));
    EXPECT_THAT(rebuildsOf(""), ElementsAre(0, 0, 0, 0));
    // The new text's mesh takes the old one's place in the batches.
    EXPECT_THAT(rebuildsOf("E.SceneObject.Find('A'):GetComponent('Label').text = 'b'"),
                ElementsAre(1, 1, 0, 1));
    // Moving the whole list changes neither sizes nor meshes; just the draw list is made anew.
    EXPECT_THAT(rebuildsOf("E.SceneObject.Find('List'):SetLocalPosition(5, 5, 0)"), ElementsAre(0, 0, 1, 0));

    SceneObject& object = *SceneObject::Find("A");
    const Graphic& graphic = *object.GetComponent<Graphic>();
    const float left = graphic.MeshBounds().x;
    Shifting& effect = object.AddComponent<Shifting>();
    game.Step();
    EXPECT_EQ(graphic.MeshBounds().x, left + 7);
    SceneObject::Destroy(&effect);
    game.Step();
    // Back to exactly where it was: the effect has worked on a mesh built anew, and its shift does
    // not stay behind or add up.
    EXPECT_EQ(graphic.MeshBounds().x, left);
}

} // namespace
} // namespace nox::test
