/*
 * Tests the Host.Utils functions that need a running scene: label fitting, camera capture, canvas
 * positions, a timed colour and listener removal. The second camera and the badge stand 100 units
 * aside, out of the first camera's view, so the two pictures can be told apart when they are
 * combined.
 */
#include "engine/base/Files.h"
#include "support/Gestures.h"
#include "support/Pixels.h"

namespace nox::test {
namespace {

constexpr const char* WORLD = R"(
    {"name": "Camera", "transform": {"localPosition": [0, 0, -10]},
     "components": [{"type": "Camera", "isOrthographic": true, "orthographicSize": 4.8, "background": "#0000FF80"}]},
    {"name": "Front", "transform": {"localPosition": [100, 0, -10]},
     "components": [{"type": "Camera", "isMain": false, "isOrthographic": true, "orthographicSize": 1, "clears": "Nothing"}]},
    {"name": "Hero", "transform": {"localPosition": [1, 2, 0]}},
    {"name": "Badge", "transform": {"localPosition": [100, 0, 0]}, "components": [{"type": "SpriteView"}]},
    {"name": "Ui", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [270, 480]}],
     "children": [{"name": "Text", "transform": {"anchoredPosition": [20, -30]}, "components": [{"type": "Label"}, {"type": "Button"}]}]})";

class UtilsTest : public testing::Test {
protected:
    UtilsTest() {
        game.Run("U, Find = Host.Utils, E.SceneObject.Find; text = Find('Text'); label = "
                 "text:GetComponent('Label')");
        game.Step();
    }

    TestGame game{{{"scenes/Boot.scene", SceneWith(WORLD)}, {"resources/icons/red.png", PngOf({"r"}, 100)}}};
};

TEST_F(UtilsTest, ATextIsCutToTheLongestPrefixThatFitsWithItsDots) {
    // math.ceil keeps a fractional width from falling just short of the room it needs. roomFor
    // measures the prefix plus the dots, since the dots must fit as well.
    game.Run(R"(
        function fit(str, room) U.SetTextWithWidth(label, str, math.ceil(room)) return label.text end
        function roomFor(prefix) return U.GetTextWidth(label, prefix) + U.GetTextWidth(label, '...') end
        long = 'WWWW中文WWWW')");
    // Text that fits whole gets no dots, and with room for nothing the dots alone remain.
    EXPECT_EQ(game.Eval("fit(long, U.GetTextWidth(label, long)), fit(long, roomFor('WWWW中文WW')), fit(long, "
                        "roomFor('W')), fit(long, 1)"),
              "WWWW中文WWWW WWWW中文WW... W... ...");
    EXPECT_EQ(game.Eval("fit('😀😀😀😀😀', roomFor('😀😀')), U.GetTextHeight(label, 'a\\nb') > "
                        "U.GetTextHeight(label, 'a') * 1.5"),
              "😀😀... true");
}

TEST_F(UtilsTest, CamerasAreCapturedInOrderIntoOneOpaquePicture) {
    // The order matters: the first camera clears to blue, and the second, which clears nothing,
    // draws the badge over it. The other way round, the clear would wipe out the badge.
    game.Run(R"(
        Find('Badge'):GetComponent('SpriteView').sprite = U.LoadSprite('icons/red')
        cameras = {Find('Camera'):GetComponent('Camera'), Find('Front'):GetComponent('Camera')}
        path = Host.FileUtils.MakeWritablePath('shot.png')
        shot = U.CaptureCameras(cameras, E.Rect(0, 0, 40.5, 40), path)
        U.WriteTextureToPng(shot, path .. '2'))");
    const Picture saved = Picture::Decode(ReadWholeFile(game.DataFolder() + "/shot.png2"), "shot");
    EXPECT_THAT(saved.At(20, 20), IsColor("red"));
    EXPECT_THAT(saved.At(2, 2), IsColor("blue"));
    // A width of 40.5 is cut to 40 pixels, and the camera has no target left after the capture.
    EXPECT_EQ(game.Eval("shot.width, cameras[1].target, U.LoadSprite('none')"), "40 nil nil");
    // The first capture wrote shot.png as a file, so nothing can be stored beneath it.
    EXPECT_THAT(game.ErrorOf("U.CaptureCamera(cameras[1], E.Rect(0, 0, 4, 4), path .. '/below')"),
                HasSubstr("shot.png"));
}

TEST_F(UtilsTest, PointsOfTheWorldAndOfTheUiMapOntoACanvas) {
    game.Run("function near(v, x, y) return math.abs(v.x - x) + math.abs(v.y - y) < 0.01 end");
    // The camera sees 9.6 world units over 480 canvas units, 50 for each, so the hero at (1, 2)
    // lands on (50, 100). The text comes back at its own anchored position.
    EXPECT_EQ(game.Eval("near(U.UtilsWorldToScreenPoint(text, Find('Hero')), 50, 100), "
                        "near(U.UtilsWorldToScreenPointToWorld(text, Find('Hero')), 370, 680), "
                        "near(U.UtilsWorldToScreenPoint(text, text), 20, -30)"),
              "true true true");
    EXPECT_THAT(game.ErrorOf("U.UtilsWorldToScreenPoint(Find('Hero'), text)"),
                HasSubstr("Hero is on no canvas"));
}

TEST_F(UtilsTest, AMaterialColourIsHeldForHalfASecondAndAListenerIsRemoved) {
    game.Run(
        "m = E.Material(); U.SetMaterialColor(m, 'glow', E.Color.white); m:SetColor('glow', E.Color.black)");
    // White must have replaced the later black, so the hold writes its colour again after the
    // call. A tween count of 0 shows that it has ended.
    game.Step(31);
    EXPECT_EQ(game.Eval("m:GetColor('glow').r, E.Tweens.activeCount"), "1.0 0");

    // RemoveListener takes the object, not its button, with the same function that was added. A
    // nil object is accepted.
    game.Run("text:GetComponent('Button').onClick:AddListener(record); U.RemoveListener(text, record); "
             "U.RemoveListener(nil, record)");
    Gestures(game).Click("Text");
    EXPECT_THAT(game.TakeTrace(), IsEmpty());
}

} // namespace
} // namespace nox::test
