/*
 * Checks three effects that rewrite the mesh of a UI element: an outline with shadow, text bent
 * along an arc and a mirrored image. Some tests inspect vertices, either by calling an effect on a
 * mesh made by hand or by reading what the element produced. Others compare pixels of a
 * screenshot, which also covers the shader. The outline tests further check how the effect takes
 * its settings from the material and opens the extra vertex channels on the canvas.
 */
#include "engine/base/Files.h"
#include "fx/MirrorImage.h"
#include "fx/Text2DOutlineM.h"
#include "support/Gestures.h"
#include "support/Paths.h"
#include "support/Stage.h"

namespace nox::test {
namespace {

// Adds the sample game's own shader and material to the given files, so the tests exercise the
// ones a game uses. Entries of the same name are replaced.
Files WithOutline(Files files = {}) {
    for (const std::string name : {"content/shaders/TextOutline.shader", "content/shaders/TextOutline.mat"})
        files[name] = ReadWholeFile(SourcePath("sample/game/" + name));
    return files;
}

// Compares only x and y, within 0.001, so positions and texture coordinates of different vector
// types can share it.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}

class OutlineTest : public testing::Test {
protected:
    OutlineTest() {
        // The label has a plain material from the start, and outline() is left to each test,
        // because what the effect finds when it is added is part of what is tested.
        game.Run(R"(
            label = add('Label', {text = 'H', fontSize = 60, alignment = E.Alignment.Center, material = E.Material()}, ui)
            function outline() effect = label.sceneObject:AddComponent('Text2DOutlineM') end)");
    }

    /// What the effect makes of a glyph whose corners come in a label's order.
    Geometry Rewrite(const Rect& rect) {
        Geometry mesh;
        mesh.AddQuad(rect, {0.1f, 0.2f, 0.1f, 0.2f}, {});
        // Moves the first corner to the end, so the quad starts at the top left as the checks on
        // vertices 0 and 6 expect.
        std::ranges::rotate(mesh.vertices, mesh.vertices.begin() + 1);
        SceneObject::Find("Label")->GetComponent<Text2DOutlineM>()->ModifyMesh(mesh);
        return mesh.TriangleList();
    }

    Stage game{WithOutline()};
};

TEST_F(OutlineTest, GlyphsGrowWithTheirTextureAndTheShadowComesFirst) {
    game.Run(
        "outline(); effect.ShadowColor = E.Color(0.5, 0, 2); effect.ShadowOutlineOffset = E.Vector2(1, -3)");
    Geometry list = Rewrite({0, 0, 10, 20});
    // Two quads of six vertices each, the shadow first so that the glyph is drawn over it. The
    // shadow's top left corner (0, 20) moves by (1, -3) to (1, 17) and grows by the width 2 to
    // (-1, 19), while the glyph keeps its size.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_THAT(list.vertices[0].position, IsAt(-1, 19));
    // Colours are clamped and rounded to bytes: 0.5 becomes 128, and 2 becomes 255.
    EXPECT_EQ(list.vertices[0].color, (ByteColor{128, 0, 255}));
    EXPECT_EQ(list.ExtrasOf(0).uv3.x, -1);
    EXPECT_THAT(list.vertices[6].position, IsAt(0, 20));
    EXPECT_EQ(list.ExtrasOf(6).uv2 + list.ExtrasOf(6).uv3, Vector4());

    game.Run("effect.OutlineWidth, effect.BUseShadow = 2, false");
    list = Rewrite({0, 0, 10, 20});
    ASSERT_EQ(list.vertices.size(), 6u);
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const Vertex& vertex = list.vertices[i];
        const bool isRight = vertex.position.x > 5;
        const bool isTop = vertex.position.y > 10;
        // Every side moves out by 2. The texture spans 0.1 over 10 units and 0.2 over 20, so 0.01
        // per unit, and its coordinates move out by 0.02. The extra channels uv1 and uv2 keep the
        // original bounds of the glyph.
        EXPECT_THAT(vertex.position, IsAt(isRight ? 12 : -2, isTop ? 22 : -2));
        EXPECT_THAT(vertex.uv0, IsAt(isRight ? 0.22 : 0.08, isTop ? 0.42 : 0.18));
        EXPECT_THAT(list.ExtrasOf(i).uv1, IsAt(0.1, 0.2));
        EXPECT_THAT(list.ExtrasOf(i).uv2, IsAt(0.2, 0.4));
    }
    // A glyph without size has no texture span per unit; dividing by its width or height would
    // give infinity or NaN.
    for (const Vertex& vertex : Rewrite({0, 0, 0, 0}).vertices)
        EXPECT_TRUE(std::isfinite(vertex.uv0.x + vertex.uv0.y));
}

TEST_F(OutlineTest, TheShaderDrawsOutlineAndShadowAsTheMaterialSays) {
    const Rect plain = InkOf(Screenshot());
    game.Run(R"(
        label.material = res:GetMaterial('shaders/TextOutline.mat')
        label.material:SetColor('_OutlineColor', red)
        label.material:SetFloat('_OutlineWidth', 3)
        label.material:SetColor('_ShadowOutlineColor', green)
        outline())");
    const Picture screen = Screenshot();
    // The outline adds 3 pixels on every side, and the shadow, itself outlined, reaches 3 further
    // down, which makes 6 below.
    EXPECT_EQ(InkOf(screen), Rect::Between(plain.Min() - Vector2(3, 6), plain.Max() + 3.0f));
    const glm::ivec2 foot = plain.Min();
    // The three samples go down through the left stem of the H: 3 pixels inside it, 2 below it
    // within the outline, and 5 below it where only the shadow reaches.
    EXPECT_THAT(screen.At(foot.x + 3, foot.y + 3), IsColor("white"));
    EXPECT_THAT(screen.At(foot.x + 3, foot.y - 2), IsColor("red"));
    EXPECT_THAT(screen.At(foot.x + 3, foot.y - 5), IsColor("lime"));

    game.Run("effect.OutlineWidth, effect.BUseShadow = 0, false");
    EXPECT_EQ(InkOf(Screenshot()), plain);
    // Removing the effect also takes the material off the label.
    game.Run("E.SceneObject.Destroy(effect)");
    EXPECT_EQ(game.Eval("label.material"), "nil");
}

TEST_F(OutlineTest, WhatIsMissingIsLoggedAndTheCanvasIsCheckedOnce) {
    // The first effect sits on an object without a graphic, the second on a label whose material
    // was taken away. The second still rewrites the mesh into shadow and glyph, hence 12 vertices.
    game.Run("add('Text2DOutlineM', {}, ui); label.material = nil; outline()");
    EXPECT_THAT(game.TakeErrors(), ElementsAre("No Graphic Component !", "No Material !"));
    EXPECT_EQ(game.MeshOf("Label").vertices.size(), 12u);

    // OnValidate and Reset both look at the canvas, but only one warning comes, and the channels
    // stay at 0.
    game.Run(
        "label.material = res:GetMaterial('shaders/TextOutline.mat'); effect:OnValidate(); effect:Reset()");
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("may display incorrect")));
    EXPECT_EQ(game.Eval("ui.extraChannels, effect.OutlineWidth"), "0 2.0");
    // Clearing the flag lets the canvas be examined again. Under this name its channels are
    // opened, from 0 to 7, instead of a warning being logged.
    game.Run("ui.sceneObject.name = 'Ui (Environment)'; effect.bSetPreviewCanvas = false; effect:Reset()");
    EXPECT_EQ(game.Eval("ui.extraChannels"), "7");
}

TEST_F(OutlineTest, TheChannelsGoToTheCanvasThatDrawsTheText) {
    // The nearer canvas is disabled, so the outer one draws the label and must receive the
    // channels.
    game.Run(R"(
        inner = add('Canvas', {enabled = false}, ui)
        label.transform.parent = inner.transform
        label.material = res:GetMaterial('shaders/TextOutline.mat')
        outline())");
    EXPECT_EQ(game.Eval("ui.extraChannels, inner.extraChannels"), "7 0");
    // A second examination finds the channels of the drawing canvas already open, so it logs
    // nothing and sets the flag again.
    game.Run("effect.bSetPreviewCanvas = false; effect:OnValidate(); effect:Reset()");
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());
    EXPECT_EQ(game.Eval("effect.bSetPreviewCanvas, inner.extraChannels"), "true 0");
}

TEST(OutlineSceneTest, ALabelOfASceneFileOpensItsCanvasChannels) {
    // The effect is listed before the Label it works on, so it must cope with a graphic that comes
    // later in the same object.
    TestGame game(WithOutline({{"scenes/Boot.scene", UiSceneWith(R"({"name": "Title", "components": [
        {"type": "Text2DOutlineM"}, {"type": "Label", "material": {"asset": "shaders/TextOutline.mat"}}]})")}}));
    EXPECT_EQ(game.Eval("E.SceneObject.Find('Ui'):GetComponent('Canvas').extraChannels"), "7");
}

TEST(CurvedTextTest, GlyphsTakeTheAnglesOfTheirChords) {
    Stage game;
    game.Run("text = add('CurvedText', {wraps = false}, ui)");
    // The angle of each glyph, in that of one "国" on the radius -700.
    const struct {
        const char* text;
        float radius, spacing;
        int step;
        // Three glyphs lie one glyph angle apart around the middle, and the opposite radius
        // reverses the signs. Two glyphs would lie half an angle either side; the spacing of 2
        // makes that 1, and with step 1 it is divided by 1.3.
        std::vector<float> turns;
    } cases[] = {
        {"国国国", -700, 1, 0, {-1, 0, 1}},
        {"国国国", 700, 1, 0, {1, 0, -1}},
        {"国国", -700, 2, 1, {-1 / 1.3f, 1 / 1.3f}},
    };
    for (const auto& [text, radius, spacing, step, turns] : cases) {
        game.Run(fmt::format(
            "text.text, text.curvedFontSpaceScale, text.step, text.curvedRadius = '{}', {}, {}, 9.9", text,
            spacing, step));
        // At a radius of 9.9 the text stays straight, which gives the reference for the
        // expectations. It is copied because the next change of radius rebuilds the mesh.
        const std::vector<Vertex> straight = game.MeshOf("CurvedText").vertices;
        // The angle whose chord on the circle is as long as the glyph is wide. It is negative here
        // because the radius is.
        const float chord = 2 * std::asin((straight[1].position.x - straight[0].position.x) / 2 / -700);
        game.Run(fmt::format("text.curvedRadius = {}", radius));
        const std::vector<Vertex>& bent = game.MeshOf("CurvedText").vertices;
        for (size_t i = 0; i < turns.size(); ++i) {
            const float angle = turns[i] * chord;
            const float reach = radius - 0.4f * straight[0].position.y;
            // Corners 0 and 1 of a quad span its top edge, which shows the turn. Corners 0 and 2
            // are opposite, so their mean is the glyph's centre.
            EXPECT_THAT(Normalized(bent[4 * i + 1].position - bent[4 * i].position),
                        IsAt(std::cos(angle), std::sin(angle)));
            EXPECT_THAT((bent[4 * i].position + bent[4 * i + 2].position) / 2.0f,
                        IsAt(reach * std::sin(angle), radius - reach * std::cos(angle)));
        }
    }
}

TEST(CurvedTextTest, BlanksLinesAndTightArcs) {
    Stage game;
    game.Run("text = add('CurvedText', {wraps = false, text = '国 国'}, ui)");
    // Kept by reference, so topOf reads the rebuilt mesh after the text changes below.
    const std::vector<Vertex>& vertices = game.MeshOf("CurvedText").vertices;
    const auto topOf = [&](size_t quad) {
        return vertices[4 * quad + 1].position - vertices[4 * quad].position;
    };
    const float glyph = 2 * std::asin(glm::length(topOf(0)) / 2 / -700);
    // Half the angle of the whole line: two glyphs and a blank 12 units wide, halved, are one
    // glyph and half a blank.
    const float half = glyph + std::asin(12.0f / 2 / -700);
    EXPECT_NEAR(std::asin(Normalized(topOf(0)).y), 0.5f * glyph - half, 1e-4);
    // The blank has no quad but keeps its place in the count. The second quad is therefore
    // character 2, centred at 2.5 glyph angles from the start.
    EXPECT_NEAR(std::asin(Normalized(topOf(1)).y), 2.5f * glyph - half, 1e-4);

    // Text that begins with a blank or has more than one line is not bent, so its top edges stay
    // level.
    for (const std::string straight : {" ab", "ab\\ncd"}) {
        game.Run("text.text = '" + straight + "'");
        game.Step();
        EXPECT_EQ(topOf(0).y, 0) << straight;
    }
    // Glyphs this large are wider than a circle of radius 10, so the argument of an arcsine would
    // leave the range -1 to 1 and give NaN.
    game.Run("text.text, text.fontSize, text.curvedRadius = 'WW', 80, 10");
    for (const Vertex& vertex : game.MeshOf("CurvedText").vertices)
        EXPECT_TRUE(std::isfinite(vertex.position.x + vertex.position.y));
}

TEST(MirrorImageTest, APartOfAPictureFillsTheRectangle) {
    // The picture is 4 by 2 cells of 16 pixels, so 64 by 32. Mirroring doubles the native size
    // along each mirrored axis.
    Stage game({{"content/part.png", PngOf({"rrgg", "bbww"}, 16)}});
    game.Run("image = add('Image', {sprite = res:GetSprite('part.png')}, ui)"
             "mirror = image.sceneObject:AddComponent('MirrorImage')");
    const struct {
        std::string direction;
        std::vector<std::string> rows;
        std::string nativeSize;
    } cases[] = {
        {"Horizontal", {"rggr", "rggr", "bwwb", "bwwb"}, "128.0 32.0"},
        {"Vertical", {"bbww", "rrgg", "rrgg", "bbww"}, "64.0 64.0"},
        {"Quater", {"bwwb", "rggr", "rggr", "bwwb"}, "128.0 64.0"},
    };
    for (const auto& [direction, rows, nativeSize] : cases) {
        // The image must fill its parent again each time, because SetNativeSize at the end of the
        // previous round resized it.
        game.Run("image.transform:FillParent(); mirror._direction = Host.MirrorDir." + direction);
        const Picture screen = Screenshot();
        const Picture wanted = Picture::Decode(PngOf(rows, 25), "");
        // Cells are 25 pixels wide, and samples at 7, 19, 31, 43 and so on never fall on their
        // edges, where filtering could blend colours.
        for (int y = 7; y < 100; y += 12) {
            for (int x = 7; x < 100; x += 12)
                EXPECT_EQ(screen.At(x, y), wanted.At(x, y)) << direction << " at " << x << ", " << y;
        }
        game.Run("mirror:SetNativeSize()");
        EXPECT_EQ(game.Eval("image.transform.rect.width, image.transform.rect.height"), nativeSize);
    }

    game.Run("mirror.enabled = false");
    EXPECT_EQ(game.MeshOf("Image").vertices.size(), 4u);
    // A filled image passes through with its 4 vertices even though the effect is enabled.
    game.Run("mirror.enabled, image.imageType = true, E.ImageType.Filled");
    Geometry mesh = game.MeshOf("Image");
    EXPECT_EQ(mesh.vertices.size(), 4u);
    // A Vector3 has components 0 to 2, so 3 is refused with an error.
    EXPECT_EQ(MessageOf([&] { MirrorImage::AddMirrorVert(mesh, 0, 3, 0); }), "Invalid Vector3 index!");
}

} // namespace
} // namespace nox::test
