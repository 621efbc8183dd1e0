#include "assets/ResManager.h"

#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/content/Package.h"
#include "support/TestGame.h"

namespace nox::test {
namespace {

class ResManagerTest : public testing::Test {
protected:
    ResManagerTest() { game.Run("res = Host.ResManager.Instance; res:ReleaseHandles()"); }

    static size_t LiveHandles() { return Content::Instance().LiveHandleCount(); }

    std::string TextBundle() const {
        const std::string folder = game.GameFolder() + PackageLayout::BUNDLES;
        return folder + '/' + ListFiles(folder).back();
    }

    TestGame game{{{"content/text/a.txt", "\xEF\xBB\xBF"
                                          "alpha"},
                   {"content/text/b.txt", std::string(4000, 'b')}}};
};

TEST_F(ResManagerTest, TheFirstOutcomeOfAKeyIsKeptUntilReleased) {
    EXPECT_EQ(ResManager::Instance().AssetSynLoad<ObjectTemplate>("text/a.txt"), nullptr);
    game.TakeInfos();
    EXPECT_EQ(game.Eval("res:GetTextAsset('text/a.txt'), res:GetTextAsset('none'), res:GetTextAsset('none')"),
              "nil nil nil");
    EXPECT_THAT(game.TakeInfos(), ElementsAre(testing::StartsWith("资源加载错误 none ")));

    game.Run("res:ReleaseHandleByName('text/a.txt'); a = res:GetTextAsset('text/a.txt')");
    EXPECT_EQ(game.Eval("a.name, a.text, #a.bytes, a == res:GetTextAsset('text/a.txt')"), "a alpha 8 true");

    game.Run("res:ReleaseHandles(); res:UnloadUnusedAssets()");
    EXPECT_EQ(LiveHandles(), 0);
    EXPECT_EQ(game.Eval("a.text"), "alpha");
}

TEST_F(ResManagerTest, AQueuedReleaseComesAfterLuaUpdatesAndOnlyForWhatWasCached) {
    game.Run(R"(
        res:GetTextAsset('text/a.txt')
        function nox.update()
            res:ReleaseHandleByName('text/a.txt', true); res:ReleaseHandleByName('text/a.txt', true)
            res:ReleaseHandleByName('text/b.txt', true); res:GetTextAsset('text/b.txt')
        end)");
    game.Step();
    EXPECT_EQ(LiveHandles(), 1);
}

TEST_F(ResManagerTest, ADamagedBundleIsNamed) {
    std::string bytes = ReadWholeFile(TextBundle());
    bytes[bytes.find("alpha")] = 'A';
    for (const std::string& damaged : {bytes, bytes.substr(0, bytes.size() / 2)}) {
        WriteWholeFile(TextBundle(), damaged);
        game.Restart();
        EXPECT_EQ(game.Eval("Host.ResManager.Instance:GetTextAsset('text/a.txt')"), "nil");
        EXPECT_THAT(game.TakeInfos(), Contains(HasSubstr(TextBundle())));
    }
}

TEST_F(ResManagerTest, LoadBundleRemembersTheBundleAndTheFailure) {
    const std::string later = game.DataFolder() + "/later";
    game.TakeInfos();
    game.Run("path, later = '" + TextBundle() + "', '" + later + "'; res:LoadBundle(later)");
    EXPECT_THAT(game.TakeInfos(), ElementsAre(HasSubstr("cannot open the bundle " + later + ": ")));
    WriteWholeFile(later, ReadWholeFile(TextBundle()));
    EXPECT_EQ(
        game.Eval(
            "res:LoadBundle(path):Load('text/a.txt').text, res:LoadBundle(path) == res:LoadBundle(path), "
            "res:LoadBundle(later)"),
        "alpha true nil");
    EXPECT_THAT(game.TakeInfos(), IsEmpty());
}

} // namespace
} // namespace nox::test
