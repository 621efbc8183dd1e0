/*
 * Checks that the settings scripts write survive restarts, damaged files, oversized values and a
 * data folder that cannot be written. The tests drive a game through script lines, restart it, and
 * compare what scripts read back with what lies in the data folder. For the fixture's tests a tiny
 * file system is mounted over that folder, then filled or made read-only, so that the errors are
 * the system's own. Cases that need it are passed over where mounting is not allowed.
 */
#include "engine/base/Files.h"
#include "engine/content/Bundle.h"
#include "engine/content/Package.h"
#include "support/TestGame.h"

#include <sys/mount.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace nox::test {
namespace {

/// A small file system of its own at a folder, while it exists.
class SmallDisk {
public:
    // A failed mount does not throw: the text of the error is kept, and an empty text later means
    // that the disk is there.
    explicit SmallDisk(std::string folder) : _folder(std::move(folder)) {
        if (mount("tmpfs", _folder.c_str(), "tmpfs", 0, "size=256k") != 0)
            _failure = std::strerror(errno);
    }
    // Only a mount that succeeded is undone. MNT_DETACH takes it out of the tree even while a file
    // on it is open, where a plain unmount would fail as busy.
    ~SmallDisk() {
        if (_failure.empty())
            umount2(_folder.c_str(), MNT_DETACH);
    }

    /// Why there is none: mounting takes a privilege that a test may not have.
    const std::string& Failure() const { return _failure; }

    // Flushing after each block brings the error of a full disk out here. With 4 KiB blocks on a
    // 256 KiB disk the loop ends after 64 at most. Without the mount it would fill the real disk,
    // so a caller must check first that Failure is empty.
    void Fill() const {
        std::ofstream filler(_folder + "/filler", std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void Empty() const { std::filesystem::remove(_folder + "/filler"); }

    void SetReadOnly(bool isReadOnly) const {
        EXPECT_EQ(
            mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0), nullptr), 0)
            << std::strerror(errno);
    }

private:
    std::string _folder;
    std::string _failure;
};

/// A game stopped after its first start, whose data folder is then a small disk of its own.
class SmallDataFolderTest : public testing::Test {
protected:
    // The game is stopped before the mount, which hides what the first start left in the folder. A
    // Restart then meets an empty one.
    void SetUp() override {
        game.Stop();
        disk.emplace(game.DataFolder());
    }

    bool HasDisk() const { return disk->Failure().empty(); }

    TestGame game{{{"content/text/a.txt", "shipped"}}};
    // Declared after the game, so that it is unmounted before the game is destroyed.
    std::optional<SmallDisk> disk;
    const std::string settings = game.DataFolder() + "/settings.json";
};

TEST(SettingsTest, ChangesSurviveARestartAndADamagedFileStartsEmpty) {
    TestGame game;
    game.Run(
        "E.Settings.SetInt('level', 3); E.Settings.SetText('name', '小明'); E.Settings.SetInt('gone', 1)");
    game.Run("E.Settings.Delete('gone')");
    game.Restart();
    EXPECT_EQ(game.Eval("E.Settings.GetInt('level'), E.Settings.GetText('name'), E.Settings.Has('gone'), "
                        "E.Settings.GetInt('name', -1)"),
              "3 小明 false -1");

    // The first text breaks off in the middle. The second is whole JSON, but 4 MiB of x and the
    // rest around them pass the limit of the store.
    for (const std::string& damaged :
         {std::string("{\"level\": "), "{\"level\": 3, \"long\": \"" + std::string(4 << 20, 'x') + "\"}"}) {
        WriteFiles(game.DataFolder(), {{"settings.json", damaged}});
        game.Restart();
        EXPECT_EQ(game.Eval("E.Settings.Has('level')"), "false");
        EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("settings.json")));
    }
}

// A text of 100 MiB was kept, and made each later change write 100 MB.
TEST(SettingsTest, ATextOrAStorePastItsLimitIsAnErrorAndChangesNothing) {
    TestGame game;
    game.Run("E.Settings.SetText('name', 'kept') big = ('x'):rep(1024 * 1024)");
    const std::string file = ReadWholeFile(game.DataFolder() + "/settings.json");
    // A byte 0xff is no UTF-8 and counts as three: 400000 of them are below 1 MiB as given, but
    // make 1200000. In the last case three texts of 1 MiB go in; the fourth fails, since four
    // alone reach 4 MiB and the keys and "name" come on top.
    const struct {
        const char* change;
        const char* error;
    } cases[] = {
        {"E.Settings.SetText('name', big .. 'x')",
         "a setting holds at most 1 MiB of text, not the 1048577 bytes "
         "given for \"name\""},
        {"E.Settings.SetText('name', ('\xff'):rep(400000))", "not the 1200000 bytes"},
        {"E.Settings.SetInt(big .. 'x', 1)", "a key of the settings has at most 1 MiB, not 1048577 bytes"},
        {"for i = 1, 4 do E.Settings.SetText('big' .. i, big) end",
         "the settings hold at most 4 MiB, which the change of \"big4\" would pass"},
    };
    for (const auto& [change, error] : cases) {
        SCOPED_TRACE(change);
        EXPECT_THAT([&] { game.Run(change); }, testing::ThrowsMessage<std::exception>(HasSubstr(error)));
        EXPECT_EQ(game.Eval("E.Settings.GetText('name'), E.Settings.Has('big4')"), "kept false");
        // The last case has stored big1 to big3 before it fails. Without them the file must be the
        // same again, byte for byte.
        game.Run("for i = 1, 3 do E.Settings.Delete('big' .. i) end");
        EXPECT_EQ(ReadWholeFile(game.DataFolder() + "/settings.json"), file);
    }
    game.Run("for i = 1, 3 do E.Settings.SetText('big' .. i, big) end");
    game.Restart();
    EXPECT_EQ(game.Eval("#E.Settings.GetText('big3'), E.Settings.GetText('name')"), "1048576 kept");
}

// A first start on such a folder once ended with status 1, and a change raised an error and was lost.
TEST_F(SmallDataFolderTest, ChangesThatCannotBeWrittenAreKeptForTheRunAndTheNextSaveKeepsThemAll) {
    const struct {
        std::function<void()> spoil, mend;
        const char* reason;
        bool needsDisk = true;
    } cases[] = {
        {[&] { disk->Fill(); }, [&] { disk->Empty(); }, "No space left on device"},
        {[&] { disk->SetReadOnly(true); }, [&] { disk->SetReadOnly(false); }, "Read-only file system"},
        {[&] { std::filesystem::create_directory(settings); }, [&] { std::filesystem::remove(settings); },
         "Is a directory", false},
    };
    for (const auto& [spoil, mend, reason, needsDisk] : cases) {
        if (needsDisk && !HasDisk()) {
            std::cout << "passed over, since there is no small disk: " << disk->Failure() << '\n';
            continue;
        }
        // Done before the folder is spoiled, while deleting still works, so that the start finds
        // nothing of the case before.
        std::filesystem::remove(settings);
        spoil();
        game.Restart();
        game.Run("E.Settings.SetText('name', '小明')");
        EXPECT_EQ(game.Eval("E.Settings.GetText('name'), E.Settings.GetText('app_full_version')"),
                  "小明 1.0.0");
        EXPECT_THAT(game.TakeWarnings(),
                    ElementsAre(AllOf(HasSubstr("cannot write " + settings), HasSubstr(reason))));

        game.Run("Host.AddrHotUpdate.Instance:DoDownLoad('http://127.0.0.1:9', record, function() end)");
        game.StepUntil("#trace > 0");
        EXPECT_THAT(game.TakeTrace(), ElementsAre("none"));
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(reason)));

        mend();
        // One change after the mending writes the whole store, so the name set while nothing could
        // be written reaches the file too.
        game.Run("E.Settings.SetInt('level', 3)");
        EXPECT_EQ(
            ReadWholeFile(settings),
            "{\n  \"app_full_version\": \"1.0.0\",\n  \"app_update_version\": \"\",\n  \"level\": 3,\n  "
            "\"name\": \"小明\"\n}\n")
            << reason;
    }
}

// Moved while the mark stays in the file, it would be applied again at the next start from what was left.
TEST_F(SmallDataFolderTest, AnUpdateThatWaitsIsAppliedOnlyOnceItsMarkCanBeDeleted) {
    if (!HasDisk())
        GTEST_SKIP() << "there is no small disk to fill: " << disk->Failure();
    WriteFiles(game.DataFolder(),
               {{"settings.json", R"({"app_full_version": "1.0.0", "hot_slient_result": "suc"})"},
                {"hot_temp/a.txt", "a"}});
    disk->Fill();
    game.Restart();
    EXPECT_THAT(game.TakeInfos(), Contains(HasSubstr("No space left on device")));
    game.TakeWarnings();
    // Nothing has moved to hot: with no room to save the settings without the mark, the update
    // stays whole for a later start.
    EXPECT_EQ(ListFiles(game.DataFolder()), (Lines{"filler", "hot_temp/a.txt", "settings.json"}));

    disk->Empty();
    game.Restart();
    EXPECT_EQ(ListFiles(game.DataFolder()), (Lines{"hot/a.txt", "settings.json"}));
}

// Such updates do not fit the shipped scripts, and once ended the start with status 1.
TEST_F(SmallDataFolderTest, AnUpgradeOnAReadOnlyFolderRunsTheShippedContent) {
    if (!HasDisk())
        GTEST_SKIP() << "there is no small disk to make read-only: " << disk->Failure();
    const std::string bundles = game.GameFolder() + PackageLayout::BUNDLES;
    std::string textBundle;
    for (const std::string& name : ListFiles(bundles)) {
        if (name.starts_with("text_"))
            textBundle = name;
    }
    // The old update bears the name of the shipped text bundle, so that its text would show up
    // below if it were read.
    WriteFiles(game.DataFolder(), {{"settings.json", R"({"app_full_version": "0.9.0"})"},
                                   {"hot/" + textBundle, Bundle::Pack({{"text/a.txt", "of 0.9.0"}})}});
    disk->SetReadOnly(true);
    game.Restart();
    EXPECT_EQ(game.Eval("Host.ResManager.Instance:GetTextAsset('text/a.txt').text"), "shipped");
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(AllOf(HasSubstr("this run reads only the shipped content"),
                                                       HasSubstr("Read-only file system"))));
}

} // namespace
} // namespace nox::test
