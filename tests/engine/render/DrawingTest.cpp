/*
 * Lua builds a scene from the small pictures, shaders and materials in ART, and the tests read
 * single pixels of the screen that results. That screen is 100 by 100 pixels with y counted from
 * the bottom, so At(10, 90) is near the top left. Colours are chosen so that a wrong order, place,
 * flip or blend shows as another colour. Where the way of drawing matters and not just its result,
 * draw calls and the canvas updater's counts are compared too. Tests that read logs take them,
 * which empties the log for the next check.
 */
#include "assets/ResManager.h"
#include "engine/base/Files.h"
#include "engine/base/Services.h"
#include "engine/canvas/CanvasUpdater.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/Stage.h"

namespace nox::test {
namespace {

// PngOf draws each letter as a square of the given side, so flag.png is 16 by 16 and frame.png 24
// by 24. The atlas's rectangle counts from the top left: [8, 0, 8, 8] is the green square in the
// upper row. Its border ends with the top, 4. The picture bad.png breaks off after 40 bytes.
const Files ART = {
    {"content/art/flag.png", PngOf({"rg", "bw"}, 8)},
    {"content/art/photo.jpg", JpegOf({"rg", "bk"})},
    {"content/art/frame.png", PngOf({"rgr", "gbg", "rgr"}, 8)},
    {"content/art/Set.atlas",
     R"({"texture": "art/flag.png", "sprites": {"green": {"rect": [8, 0, 8, 8], "border": [1, 2, 3, 4]}}})"},
    {"content/art/half.shader", "@name Test/Half\n@fragment\nuniform float _Slider;\n"
                                "void main() { result = position.x < _Slider ? tint : vec4(0, 0, 1, 1); }"},
    {"content/art/half.mat",
     R"({"shader": "art/half.shader", "properties": {"_Slider": 20, "tint": "red"}})"},
    {"content/art/bad.shader", "@fragment\nvoid main() { nonsense; }"},
    {"content/art/bad.mat", R"({"shader": "art/bad.shader"})"},
    {"content/art/bad.png", PngOf({"r"}).substr(0, 40)},
    {"content/art/lit.mat", R"({"shader": "Lit", "properties": {"tint": "red"}})"},
    {"content/art/square.obj", "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nf 1 2 3 4\n"},
};

class DrawingTest : public testing::Test {
protected:
    Stage game{ART};
};

TEST_F(DrawingTest, SpritesComeFromPicturesAndAtlasesTheRightWayUp) {
    game.Run("image = add('Image', {sprite = res:GetSprite('art/flag.png')}, ui)");
    // The image covers the whole screen, so each quarter shows one square of the flag.
    const Picture screen = Screenshot();
    EXPECT_THAT(screen.At(10, 90), IsColor("red"));
    EXPECT_THAT(screen.At(90, 90), IsColor("lime"));
    EXPECT_THAT(screen.At(10, 10), IsColor("blue"));
    // Encoding and decoding again must neither flip the rows nor change a pixel.
    EXPECT_EQ(Picture::Decode(screen.EncodePng(), "").pixels, screen.pixels);

    game.Run("image.sprite = res:GetSprite('art/photo.jpg')");
    const Picture photo = Screenshot();
    EXPECT_THAT(photo.At(10, 90), IsColor("red"));
    EXPECT_THAT(photo.At(90, 90), IsColor("lime"));
    EXPECT_THAT(photo.At(10, 10), IsColor("blue"));
    EXPECT_THAT(photo.At(90, 10), IsColor("black"));

    game.Run("part = res:GetAtlasSprite('art/Set', 'green'); image.overrideSprite = part");
    EXPECT_THAT(Screenshot().At(50, 50), IsColor("lime"));
    // The sprite that the script holds stays usable after the handles are released, and both ways
    // to name it yield the same object. An unknown sprite is nil, not an error.
    game.Run("res:ReleaseHandles()");
    EXPECT_EQ(game.Eval("part.name, part.border.top, part == res:GetAtlasSpriteWithName('art/Set[green]'), "
                        "res:GetAtlasSprite('art/Set', 'none')"),
              "green 4.0 true nil");
}

TEST_F(DrawingTest, ImagesAreSlicedTiledAndFilled) {
    game.Run(
        "image = add('Image', {sprite = res:GetSprite('art/frame.png'), border = E.Insets(8, 8, 8, 8)}, ui)");
    // The rows build on each other: an empty change looks at another pixel of the same state.
    // Sliced, the frame keeps corners of 8 pixels, so (20, 20) is in the blue middle; at scale 3
    // the corners take 24 pixels and the same point is red. Filled by 0.3, the image is white up
    // to x = 30, or from y = 70 upwards. Clockwise it covers 108 degrees from the top: (95, 45)
    // lies at about 96 degrees and is white, (95, 10) at about 132 and is black.
    const struct {
        const char* change;
        int x, y;
        const char* color;
    } cases[] = {
        {"image.imageType = E.ImageType.Sliced", 4, 4, "red"},
        {"", 20, 4, "lime"},
        {"", 20, 20, "blue"},
        {"image.spriteScale = 3", 20, 20, "red"},
        {"image.spriteScale = 1; image.imageType = E.ImageType.Tiled", 36, 36, "blue"},
        {"", 98, 98, "red"},
        {"image.sprite = nil; image.imageType = E.ImageType.Filled; image.fillAmount = 0.3", 25, 50, "white"},
        {"", 35, 50, "black"},
        {"image.fill = E.ImageFill.FromTop", 50, 75, "white"},
        {"image.fill = E.ImageFill.Clockwise", 95, 95, "white"},
        {"", 95, 45, "white"},
        {"", 95, 10, "black"},
    };
    for (const auto& [change, x, y, color] : cases) {
        game.Run(change);
        EXPECT_THAT(Screenshot().At(x, y), IsColor(color)) << change << " at " << x << ", " << y;
    }
}

TEST_F(DrawingTest, ClippingGroupsAndSortingOrderReachThoseBelow) {
    game.Run(R"(
        clip = add('ClipRect', {}, ui)
        clip.transform.sizeDelta = E.Vector2(20, 40)
        group = add('CanvasGroup', {alpha = 0.5}, clip)
        image = add('Image', {color = red}, group))");
    // The clip is centred, so it starts at (100 - 20) / 2 = 40 and (100 - 40) / 2 = 30 and cuts
    // off the rest of the image.
    EXPECT_EQ(InkOf(Screenshot()), (Rect{40, 30, 20, 40}));
    // Half of 255 over black is 0x80.
    EXPECT_THAT(Screenshot().At(50, 50), IsColor("#800000"));

    // A nested canvas alone keeps its place in the order, so the green image added later covers
    // it.
    game.Run("add('Image', {color = green}, ui); nested = image.sceneObject:AddComponent('Canvas')");
    EXPECT_THAT(Screenshot().At(50, 50), IsColor("lime"));
    // With its own sorting order the nested canvas is drawn above the green and leaves the clip,
    // so it reaches (5, 5). The group's alpha still holds there: half red over green gives
    // #808000.
    game.Run("nested.overridesSorting = true; nested.sortingOrder = 1");
    EXPECT_THAT(Screenshot().At(5, 5), IsColor("#808000"));
}

TEST_F(DrawingTest, BatchingMergesWhatDoesNotOverlapAndKeepsTheOrderOfWhatDoes) {
    // The plain squares are centred at x = 10, 35, 60 and 85 and leave 5 pixels between them, and
    // each has a frame on top. In order of creation the two styles alternate, yet nothing of one
    // pair overlaps another, so all plain squares go into one draw and all frames into a second.
    game.Run(R"(
        for i = 0, 3 do
            local plain = add('Image', {color = red}, ui)
            plain.transform.sizeDelta, plain.transform.anchoredPosition = E.Vector2(20, 20), E.Vector2(i * 25 - 40, 0)
            add('Image', {sprite = res:GetSprite('art/frame.png')}, plain).transform:FillParent()
        end)");
    EXPECT_THAT(Screenshot().At(85, 50), IsColor("blue"));
    EXPECT_EQ(game.Eval("E.Renderer.drawCallCount"), "2");
    // This image has the style of the plain squares but overlaps the frames, so it cannot join the
    // first draw without ending up beneath them. It costs a third.
    game.Run("add('Image', {color = green}, ui)");
    EXPECT_THAT(Screenshot().At(85, 50), IsColor("lime"));
    EXPECT_EQ(game.Eval("E.Renderer.drawCallCount"), "3");
}

TEST_F(DrawingTest, AMeshOfTheSameShapeTakesTheOldOnesPlaceAndAnyOtherRebuildsTheBatches) {
    game.Run(R"(
        image = add('Image', {color = red}, ui)
        image.transform.sizeDelta = E.Vector2(40, 40)
        local corner = add('Image', {color = green}, ui)
        corner.transform.sizeDelta, corner.transform.anchoredPosition = E.Vector2(10, 10), E.Vector2(40, 40))");
    // The first screenshot also builds the batches, so that the counts copied next do not include
    // that work.
    EXPECT_THAT(Screenshot().At(50, 50), IsColor("red"));
    // The reference follows the updater's later counting, while the copy below keeps the figures
    // from before the changes.
    const CanvasUpdater::Counts& counts = CanvasUpdater::Instance().GetCounts();
    const CanvasUpdater::Counts before = counts;

    // A new colour leaves the number and place of the corners alone, so the mesh is exchanged
    // within the existing draw lists. The green corner checks that its neighbour's data was not
    // overwritten.
    game.Run("image.color = E.Color(0, 0, 1)");
    game.Step();
    EXPECT_EQ(counts.drawLists, before.drawLists);
    EXPECT_EQ(counts.replacedMeshes, before.replacedMeshes + 1);
    const Picture replaced = Screenshot();
    EXPECT_THAT(replaced.At(50, 50), IsColor("blue"));
    EXPECT_THAT(replaced.At(90, 90), IsColor("lime"));

    // The new size moves the edge from x = 70 to x = 80, which makes a new draw list necessary;
    // the pixel at 75 is covered only since then.
    game.Run("image.transform.sizeDelta = E.Vector2(60, 60)");
    game.Step();
    EXPECT_EQ(counts.drawLists, before.drawLists + 1);
    EXPECT_THAT(Screenshot().At(75, 50), IsColor("blue"));
}

TEST_F(DrawingTest, AMaterialFeedsTheUniformsOfItsShader) {
    game.Run("material = res:GetMaterial('art/half.mat'); add('Image', {material = material}, ui)");
    EXPECT_EQ(game.Eval("material.shader.name"), "Test/Half");
    // The shader's position counts from the middle of the screen: the pixel at 65 has x = 15,
    // which is below the slider's 20 but not below 10.
    EXPECT_THAT(Screenshot().At(65, 50), IsColor("red"));
    game.Run("material:SetFloat('_Slider', 10)");
    EXPECT_THAT(Screenshot().At(65, 50), IsColor("blue"));
}

TEST_F(DrawingTest, BadArtIsLoggedOnceAndTheFrameIsStillDrawn) {
    // Empties the log of what loading the game wrote, so that the exact match below sees the bad
    // picture alone.
    game.TakeInfos();
    // The second round asks for the same broken files again and must not log them again. The label
    // holds a code point without a glyph, a stray byte and a cut-off UTF-8 sequence.
    for (int i = 0; i < 2; ++i) {
        game.Run(R"(add('Image', {color = red, sprite = res:GetSprite('art/bad.png'),
                                  material = res:GetMaterial('art/bad.mat')}, ui)
                    add('Label', {text = '\u{10FFFD} \xff \xe4\xb8'}, ui))");
        EXPECT_THAT(Screenshot().At(95, 5), IsColor("red"));
    }
    EXPECT_THAT(game.TakeInfos(), ElementsAre(HasSubstr("art/bad.png")));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(AllOf(HasSubstr("art/bad.shader"), HasSubstr("0:2"))));
    EXPECT_THAT(game.TakeWarnings(), Contains(HasSubstr("U+10FFFD")).Times(1));
}

TEST_F(DrawingTest, WithoutTheSystemsFontOnlyTheTextIsMissing) {
    // Replaces the font before a label needs it. Two labels ask for it, but the missing file is
    // reported once.
    ServiceScope::Make<DefaultFont>("/nowhere/font.ttf");
    game.Run(
        "add('Image', {color = red}, ui); add('Label', {text = 'a'}, ui); add('Label', {text = 'b'}, ui)");
    EXPECT_THAT(Screenshot().At(5, 90), IsColor("red"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("/nowhere/font.ttf")));
}

TEST_F(DrawingTest, TextIsAlignedAndSurvivesAFullGlyphSheet) {
    game.Run("label = add('Label', {text = '国', fontSize = 20, alignment = E.Alignment.BottomRight}, ui)");
    const Picture before = Screenshot();
    // The union with the box equals the box only if the ink lies wholly inside it, that is, in the
    // lower right corner.
    EXPECT_EQ(InkOf(before).Union({80, 0, 20, 24}), (Rect{80, 0, 20, 24}));
    EXPECT_GT(InkOf(before).width, 14);

    // Together with the first, 66 large characters compete for room on the glyph sheet. Once they
    // are hidden, the small label has to look the same to the pixel, whether or not its glyph had
    // to make way.
    game.Run(R"(
        local text = '国'
        for code = 0x4E00, 0x4E40 do text = text .. utf8.char(code) end
        big = add('Label', {text = text, fontSize = 200, wraps = false}, ui)
        big.transform.anchoredPosition = E.Vector2(-30, 50))");
    EXPECT_GT(InkOf(Screenshot()).width, 90);
    game.Run("big.enabled = false");
    EXPECT_EQ(Screenshot().pixels, before.pixels);
}

TEST_F(DrawingTest, CamerasSeeTheWorldInDepth) {
    // At 90 degrees and a distance of 5 the view is 10 units high, so a unit takes 10 pixels and
    // the square reaches from 40 to 60. The sprite lies one unit behind it and is added later: x =
    // 58 shows that the nearer mesh wins, x = 62 the sprite beside it.
    game.Run(R"(
        camera = add('Camera', {background = green, fieldOfView = 90})
        camera.transform.position = E.Vector3(0, 0, -5)
        add('MeshView', {material = res:GetMaterial('art/lit.mat')})
        sprite = add('SpriteView', {sprite = res:GetSprite('art/frame.png')})
        sprite.transform.localScale, sprite.transform.position = E.Vector3(60, 60, 1), E.Vector3(0, 0, 1))");
    SceneObject::Find("MeshView")->GetComponent<MeshView>()->mesh =
        ResManager::Instance().AssetSynLoad<Mesh>("art/square.obj");
    const Picture screen = Screenshot();
    EXPECT_THAT(screen.At(58, 50), IsColor("#C00000"));
    EXPECT_THAT(screen.At(62, 50), IsColor("blue"));

    const Camera& camera = *Camera::Main();
    EXPECT_NEAR(camera.WorldToScreen({1, 0, 0}).x, 60, 1e-3);
    // The mask 2 takes in layer 1 alone, so the objects vanish and the background shows. It must
    // fill the screen up to the corner even though the buffers are half the size.
    game.Run("camera.layerMask = 2; Host.UiManager.ResizeBuffers(0.5, 0.5)");
    EXPECT_THAT(Screenshot().At(98, 98), IsColor("lime"));
}

TEST_F(DrawingTest, SpritesOfOneStyleShareADrawInTheirOrderAndAShaderOfTheirOwnSpaceDrawsApart) {
    game.Run(R"(
        watch()
        function sprite(x, y, fields)
            local view = add('SpriteView', fields)
            view.transform.localScale, view.transform.position = E.Vector3(5, 5, 1), E.Vector3(x, y, 0)
        end
        for x = -3, 3, 2 do sprite(x, 0, {sprite = res:GetSprite('art/frame.png')}) end)");
    // The sprites stand at x = -3, -1, 1 and 3, which is 20, 40, 60 and 80 on the screen.
    const Picture frames = Screenshot();
    for (const int x : {20, 40, 60, 80})
        EXPECT_THAT(frames.At(x, 50), IsColor("blue")) << x;
    EXPECT_EQ(game.Eval("E.Renderer.drawCallCount"), "1");

    // The flag lies on the frame at 60 and has another texture, so it needs a draw of its own; its
    // order puts it in front.
    game.Run("sprite(1, 0, {sprite = res:GetSprite('art/flag.png'), sortingOrder = 1})");
    EXPECT_THAT(Screenshot().At(58, 52), IsColor("red"));
    EXPECT_EQ(game.Eval("E.Renderer.drawCallCount"), "2");
    // The same picture with another shader cannot join the frames' draw.
    game.Run("sprite(-3, 3, {sprite = res:GetSprite('art/frame.png'), material = "
             "res:GetMaterial('art/lit.mat')})");
    EXPECT_THAT(Screenshot().At(16, 76), IsColor("#C00000"));
    EXPECT_EQ(game.Eval("E.Renderer.drawCallCount"), "3");
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatCanBeShownAndReadBack) {
    game.Run(R"(
        texture = E.RenderTexture(8, 8, 16)
        camera = add('Camera', {background = red, target = texture, isOrthographic = true})
        add('TextureImage', {texture = texture}, ui))");
    // Holds the texture from C++ beyond the life of the camera and the script.
    const auto texture = SceneObject::Find("Camera")->GetComponent<Camera>()->target;
    game.Step();
    EXPECT_THAT(texture->ReadPixels().At(4, 4), IsColor("red"));
    // A disabled camera is left out of the frame but still draws into its target when told to, so
    // the image that shows the texture turns green.
    game.Run("camera.enabled = false; camera.background = green; camera:Render()");
    EXPECT_THAT(Screenshot().At(50, 50), IsColor("lime"));
    // The texture outlives the application and its context.
    game.Stop();
}

// A capture keeps its pixels with the driver alone, drawn there without an alpha channel: it must read as
// opaque where the screen was clear, and show what was drawn into it when it is drawn in turn.
TEST_F(DrawingTest, ACaptureIsOpaqueAndCanBeShownSmaller) {
    game.Run(R"(
        camera = add('Camera', {background = E.Color(0, 0, 0, 0)})
        image = add('Image', {sprite = res:GetSprite('art/flag.png')}, ui)
        image.transform.localScale = E.Vector3(0.5, 0.5, 1)
        capture = E.Renderer.Capture()
        image.enabled = false
        camera.background = E.Color(1, 1, 1, 1)
        add('TextureImage', {texture = capture}, ui).transform.localScale = E.Vector3(0.5, 0.5, 1))");
    // The capture is shown at half size, from 25 to 75. The flag took the middle half of it and
    // now reaches from 37.5 to 62.5, so (30, 50) is captured background, black and opaque, and
    // (10, 10) is the new white one.
    const Picture screen = Screenshot();
    EXPECT_THAT(screen.At(10, 10), IsColor("white"));
    EXPECT_THAT(screen.At(30, 50), IsColor("black"));
    EXPECT_THAT(screen.At(44, 56), IsColor("red"));
    EXPECT_THAT(screen.At(56, 56), IsColor("lime"));
    EXPECT_THAT(screen.At(44, 44), IsColor("blue"));
    EXPECT_THAT(screen.At(56, 44), IsColor("white"));
    EXPECT_EQ(game.Eval("capture.width, capture.height"), "100 100");
}

TEST_F(DrawingTest, ALevelScreenshotIsReadOnceAndMustCoverTheScreen) {
    const std::string folder = game.DataFolder() + "/screenwin";
    // Level 3 is 200 by 200 pixels and level 4, at 99 by 99, is one short of the screen each way.
    WriteFiles(folder, {{"level_3.png", PngOf({"rr", "gr"}, 100)}, {"level_4.png", PngOf({"r"}, 99)}});
    game.Run("image = add('Image', {}, ui); function show3() Host.FileUtils.LoadScreenLevelPic(image, 3) "
             "end; show3()");
    // The file changes behind the cache's back: the green seen further down proves that it was not
    // read again, and the blue that clearing the cache has it read anew.
    WriteFiles(folder, {{"level_3.png", PngOf({"b"}, 100)}});
    game.Run(
        "show3(); Host.FileUtils.LoadScreenLevelPic(image, 4); Host.FileUtils.LoadScreenLevelPic(image, 5)");
    // A picture that is too small or missing also takes away the one shown before.
    EXPECT_EQ(game.Eval("image.sprite"), "nil");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("does not fit"), HasSubstr("level_5.png")));
    game.Run("show3()");
    // The screen shows the lower left 100 by 100 pixels of the picture, which are green; shrunk to
    // fit, its upper right would be red.
    EXPECT_THAT(Screenshot().At(90, 90), IsColor("lime"));
    game.Run("Host.FileUtils.ClearCacheTextures(); show3()");
    EXPECT_THAT(Screenshot().At(90, 90), IsColor("blue"));
}

} // namespace
} // namespace nox::test
