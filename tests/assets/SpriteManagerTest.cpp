/*
 * Checks how sprites are found by name across atlases, templates, sprite lists and web addresses.
 * Pictures of different widths stand behind the same sprite name, so the width of the texture that
 * comes back tells which source answered. Loads that take time are driven by stepping the game,
 * and a local HTTP server counts the requests made for pictures.
 */
#include "support/HttpServer.h"
#include "support/Pixels.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

class SpriteManagerThreadTest : public testing::Test {
protected:
    SpriteManagerThreadTest() {
        game.Run("sprites, res = Host.SpriteManager.Instance, Host.ResManager.Instance");
    }

    // star.png is 3 pixels wide and other/star.png is 2. The atlas entry "star(Clone)" answers to
    // the plain name star, so Icons and the list compete for it.
    TestGame game{{{"scenes/Empty.scene", R"({"objects": []})"},
                   {"content/star.png", PngOf({"rgb"})},
                   {"content/other/star.png", PngOf({"rg"})},
                   {"content/Icons.atlas", R"json({"texture": "star.png",
                        "sprites": {"star(Clone)": {"rect": [0, 0, 1, 1]}, "moon": {"rect": [1, 0, 1, 1]}}})json"},
                   {"content/bare.prefab", R"({"name": "Bare"})"},
                   {"content/list.prefab", R"({"name": "List", "components": [{"type": "SpriteAtlas",
                        "SpriteDatas": [null, {"asset": "star.png"}, {"asset": "other/star.png"}]}]})"}}};
};

TEST_F(SpriteManagerThreadTest, TheLaterPathWinsANameAndEitherRemovesIt) {
    game.Run("names = sprites:getNames(); sprites:LoadSrpiteAtlas('Icons')");
    EXPECT_EQ(game.Eval("sprites:GetSprite('star').rect.width, table.unpack(sprites:getNames().Icons)"),
              "1.0 moon star");
    // Width 2 means that star comes from the last picture of the list: loading Icons a second time
    // does not win the name back. Both sprites also outlast the release of handles, the change of
    // scene and the collection of garbage.
    game.Run(R"(sprites:LoadSpriteFromTemplate('list'); sprites:LoadSrpiteAtlas('Icons')
                res:ReleaseHandles(); res:LoadScene('Empty'); collectgarbage(); res:UnloadUnusedAssets())");
    game.Step();
    EXPECT_EQ(game.Eval("sprites:GetSprite('star').texture.width, sprites:GetSprite('moon').texture.width"),
              "2 3");
    // Removing Icons takes star away although the list's picture was the one in use, and the list
    // still names it. Removing a path that was never loaded raises no error.
    game.Run("sprites:RemoveSrpiteAtlas('Icons'); sprites:RemoveSrpiteAtlas('never')");
    EXPECT_EQ(game.Eval("sprites:GetSprite('star'), sprites:getNames().Icons, #sprites:getNames().list"),
              "nil nil 1");
    // The answer is the manager's own map, which scripts read as it changes but may not write into.
    EXPECT_EQ(game.Eval("#names, names.Icons, #names.list"), "1 nil 1");
    EXPECT_THAT(game.ErrorOf("names.list = nil"), HasSubstr("map: scripts may read it, not change it"));
    EXPECT_EQ(game.Eval("#sprites:getNames()"), "1");
}

TEST_F(SpriteManagerThreadTest, OnlyASourceThatExistsIsRecorded) {
    game.Run("sprites:LoadSrpiteAtlas('star.png'); sprites:LoadSpriteFromTemplate('missing')");
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(testing::EndsWith("  star.png"), testing::EndsWith("  missing")));
    EXPECT_EQ(game.Eval("#sprites:getNames()"), "0");
    // The template exists, so it is recorded with no names even though the call fails, and the
    // object made to look into it is gone afterwards.
    EXPECT_THAT(game.ErrorOf("sprites:LoadSpriteFromTemplate('bare')"), HasSubstr("has no SpriteAtlas"));
    EXPECT_EQ(game.Eval("#sprites:getNames().bare, E.SceneObject.Find('Bare(Clone)(Clone)')"), "0 nil");
}

TEST_F(SpriteManagerThreadTest, GetSpriteFromResAnswersOnceItsLoadHasFinished) {
    // The first request only starts the load and answers nil.
    EXPECT_EQ(game.Eval("sprites:GetSpriteFromRes('Icons[moon]')"), "nil");
    game.Step(2);
    EXPECT_EQ(game.Eval("sprites:GetSpriteFromRes('Icons[moon]').name"), "moon");
}

TEST_F(SpriteManagerThreadTest, ASpriteListRemembersTheFirstOfANameButNoMiss) {
    // The list's null entry is passed over and the first star, 3 wide, is kept even after
    // SpriteDatas no longer holds it. The miss for moon is not kept, so the new list can supply
    // it.
    game.Run(R"(list = res:GetSceneObject('list'):GetComponent('SpriteAtlas')
                record(list:GetSpriteByName('star').texture.width, list:GetSpriteByName('moon'), list:GetSpriteByName(nil))
                list.SpriteDatas = {res:GetAtlasSprite('Icons', 'moon')}
                record(list:GetSpriteByName('star').texture.width, list:GetSpriteByName('moon').name))");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("3 nil nil", "3 moon"));
}

TEST_F(SpriteManagerThreadTest, APictureIsFetchedOnceForTheImagesThatAreLeftAndAFailureIsTriedAgain) {
    HttpServer server;
    game.Run("url = '" + server.Url("/face") + R"('
        function shown() local image = E.SceneObject():AddComponent('Image'); sprites:LoadSpriteUrl(image, url); return image end)");
    // Two ways to fail: a reply that is no picture, and a good picture sent with status 500. Each
    // warning is awaited before the next image asks, so that a new request is made.
    for (const HttpReply& reply : {HttpReply{"<html>"}, HttpReply{PngOf({"r"}), 500}}) {
        server.SetReply("/face", reply);
        game.Run("image = shown()");
        game.StepUntil([&] { return !game.TakeWarnings().empty(); });
        EXPECT_EQ(game.Eval("image.sprite"), "nil");
    }
    // Drops the requests of the failed attempts, so that the check at the end sees those after
    // them alone.
    server.TakePaths();

    server.SetReply("/face", {PngOf({"rgb", "bgr"})});
    // The first image is destroyed while the picture is still on its way, and the second must get
    // it all the same. The shown() call further down has its sprite at once, without another
    // request.
    game.Run("E.SceneObject.Destroy(shown()); image = shown()");
    game.StepUntil("image.sprite");
    EXPECT_EQ(game.Eval("image.sprite.rect.width, image.sprite.rect.height, shown().sprite.texture.width"),
              "3.0 2.0 3");
    EXPECT_THAT(server.TakePaths(), ElementsAre("/face"));
}

} // namespace
} // namespace nox::test
