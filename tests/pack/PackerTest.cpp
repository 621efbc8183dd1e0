/*
 * Runs PackCommand on small game sources in a temporary folder and compares the files that it
 * writes. PackWith builds a source from defaults plus the changes of a case, packs it and returns
 * the whole output by path. The output folder outlives each call, so a later pack has to replace
 * an earlier result, or leave it alone when the source is refused.
 */
#include "app/Commands.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "support/TestGame.h"

#include <filesystem>

namespace nox::test {
namespace {

// The extra text follows a comma, so it must hold at least one JSON member.
std::string Manifest(const std::string& extra) {
    return R"({"identifier": "a", "version": "1", "firstScene": "Boot", )" + extra + '}';
}

class PackerTest : public testing::Test {
protected:
    Files PackWith(Files changes) {
        // merge keeps a key that is already there, so a file given by the case wins over the
        // default of the same path.
        changes.merge(
            Files{{"game.json", Manifest(R"("subPackages": {"1": ["chapter2"]}, "encipherScripts": true)")},
                  {"content/chapter2/Cave.scene", R"({"objects": []})"},
                  {"content/loose.txt", "loose"},
                  {"content/.hidden/junk.tmp", ""}});
        // Without this, files of an earlier call would stay in the source and be packed again.
        std::filesystem::remove_all(folder / "source");
        WriteFiles(folder / "source", GameSource(changes));
        PackCommand(folder / "source", folder / "out");
        return ReadFiles(folder / "out");
    }

    TempFolder folder;
};

TEST_F(PackerTest, TheServerHasEverythingAndTheGameAllButSubPackages) {
    Files out = PackWith({});
    const std::string sub = out["server/0filelist1.txt"];
    // A bundle is named after its folder and the SHA-256 of its own bytes, so the name changes
    // exactly when the contents do.
    EXPECT_EQ(sub, "chapter2_" + Sha256(out["server/" + sub]) + ".bundle");
    EXPECT_FALSE(out.contains("game/content/Android/" + sub));
    EXPECT_EQ(out["game/resources/subbundles.txt"], sub);

    const Lines list = Split(out["server/0filelist.txt"], '\n');
    // The exact list also shows that nothing from the hidden folder is packed.
    ASSERT_THAT(list, ElementsAre("catalog_0.8.8.hash", "catalog_0.8.8.json", HasSubstr("loose_"),
                                  HasSubstr("src_")));
    EXPECT_EQ(out.at("game/content/Android/" + list[3]), out["server/" + list[3]]);
    EXPECT_EQ(out["server/catalog_0.8.8.hash"], Sha256(out["game/content/catalog.json"]));
}

TEST_F(PackerTest, OnlyAChangedBundleChangesItsName) {
    Files first = PackWith({});
    // Another time zone must not alter a byte, so the output cannot depend on local time.
    setenv("TZ", "Asia/Tokyo", 1);
    EXPECT_EQ(PackWith({}), first);

    const Lines before = Split(first["server/0filelist.txt"], '\n');
    const Lines after = Split(PackWith({{"content/loose.txt", "changed"}})["server/0filelist.txt"], '\n');
    // Going by the sorted list, entry 2 is the bundle of loose.txt and entry 3 that of the
    // scripts.
    EXPECT_NE(after[2], before[2]);
    EXPECT_EQ(after[3], before[3]);
}

TEST_F(PackerTest, ABadSourceIsRefusedAndTheEarlierOutputStays) {
    const Files earlier = PackWith({});
    // Each source has one fault, and the expected text names the file at issue. A scene's key
    // drops its .scene ending, so loose.txt.scene collides with loose.txt. The typo stands after a
    // line break, which is why its error is reported in row 2.
    const std::pair<Files, const char*> cases[] = {
        {{{"game.json", "{"}}, "game.json: parse error"},
        {{{"game.json", R"({"identifier": "../a"})"}}, "game.json: identifier: "},
        {{{"game.json", R"({"identifier": "a", "version": "1", "firstScene": "Lobby"})"}},
         "Lobby.scene, is missing"},
        {{{"game.json", Manifest(R"("labels": {"default": ["none.prefab"]})")}}, "none.prefab"},
        {{{"game.json", Manifest(R"("subPackages": {"1": ["chapter9"]})")}}, "chapter9"},
        {{{"game.json", Manifest(R"("subPackages": {"one": ["chapter2"]})")}}, "named by a number"},
        {{{"content/loose.txt.scene", R"({"objects": []})"}}, "two things have the key \"loose.txt\""},
        {{{"content/art.psd", ""}}, "art.psd: no kind of asset"},
        {{{"content/src/typo.lua", "\nlocal = 1"}}, "src/typo.lua:2:"},
        {{{"game.json", Manifest(R"("encipherScripts": false)")}, {"content/src/marked.lua", "\x1bnox = 1"}},
         "src/marked.lua: it begins as an enciphered script does"},
        {{{"content/chapter2/Cave.scene", R"({"objects": [{}]})"}}, "chapter2/Cave.scene: objects[0]"},
        {{{"scenes/Other.scene", SceneWith(R"({"name": "A", "components": [{"type": "B"}]})")}},
         "Other.scene: objects[1]"},
    };
    for (const auto& [changes, expected] : cases) {
        // The binding is captured under a new name because not every compiler lets a lambda
        // capture a structured binding itself.
        EXPECT_THAT(MessageOf([&, &files = changes] { PackWith(files); }), HasSubstr(expected));
        EXPECT_EQ(ReadFiles(folder / "out"), earlier) << expected;
    }
}

TEST_F(PackerTest, AFolderThatIsNoEarlierOutputIsNotReplaced) {
    WriteFiles(folder / "game", GameSource());
    // The output here is the folder that contains the source. Replacing it would delete the game,
    // so the command must refuse before it removes anything.
    EXPECT_THAT(MessageOf([&] { PackCommand(folder / "game", folder.Path()); }), HasSubstr("is in the way"));
    EXPECT_EQ(ReadFiles(folder / "game"), GameSource());
}

} // namespace
} // namespace nox::test
