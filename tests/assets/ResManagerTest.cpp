/*
 * Runs Lua snippets in a game built from two text files and checks which outcomes the resource
 * manager caches, when handles are let go and what is logged for bundles that cannot be read. The
 * tests of bad bundles overwrite the bundle on disk and then restart the game, so that the next
 * load opens the new bytes. Messages gather in the game until TakeInfos hands them over, so some
 * tests take them once before the step they look at. BundleOfZeros supplies archives whose stated
 * and real sizes may disagree.
 */
#include "assets/ResManager.h"

#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/content/Package.h"
#include "support/Frames.h"
#include "support/TestGame.h"

#include <zip.h>

namespace nox::test {
namespace {

/// A bundle whose one file is `size` zero bytes, made without ever holding them, and whose directory and
/// local header say that it holds `declared`.
std::string BundleOfZeros(const std::string& file, zip_uint64_t size, zip_uint32_t declared) {
    // libzip reads a source only while the archive is closed, so this local must outlive zip_close
    // below. Opening the source refills `left` from `size`, which lets it be read from the start
    // again.
    struct Zeros {
        zip_uint64_t size, left;
    } source{size, size};
    const auto produce = [](void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto& zeros = *static_cast<Zeros*>(state);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            zeros.left = zeros.size;
            return zip_int64_t(0);
        case ZIP_SOURCE_READ:
            // The last read is cut to what is left, and the read after it returns 0, which libzip
            // takes as the end of the data.
            length = std::min(length, zeros.left);
            std::fill_n(static_cast<char*>(data), length, '\0');
            zeros.left -= length;
            return static_cast<zip_int64_t>(length);
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = zeros.size;
            stat->valid |= ZIP_STAT_SIZE;
            return zip_int64_t(sizeof(zip_stat_t));
        }
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            return zip_int64_t(0);
        }
    };
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // Closing the archive gives up its reference to the buffer. This second one keeps the finished
    // bytes readable afterwards, and the zip_source_free below ends it.
    zip_source_keep(out);
    zip* archive = zip_open_from_source(out, ZIP_TRUNCATE, nullptr);
    zip_file_add(archive, file.c_str(), zip_source_function(archive, produce, &source), 0);
    EXPECT_EQ(zip_close(archive), 0);
    zip_stat_t stat;
    zip_source_stat(out, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(out);
    zip_source_read(out, bytes.data(), bytes.size());
    zip_source_close(out);
    zip_source_free(out);

    // Overwrites a four-byte little-endian size field, counted from the first match of a record's
    // signature: 10 becomes 0A 00 00 00. The uncompressed size lies 22 bytes into a local header
    // and 24 into a directory entry, and both are changed so that they agree with each other.
    const auto setSize = [&](std::string_view signature, size_t offset) {
        const size_t at = bytes.find(signature) + offset;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(declared >> (8 * i));
    };
    setSize("PK\3\4", 22);
    setSize("PK\1\2", 24);
    return bytes;
}

class ResManagerTest : public testing::Test {
protected:
    // Starts each test with no handles held, so that LiveHandles counts only what the test itself
    // loads.
    ResManagerTest() { game.Run("res = Host.ResManager.Instance; res:ReleaseHandles()"); }

    static size_t LiveHandles() { return Content::Instance().LiveHandleCount(); }

    // Relies on the bundle with the texts being the last file that ListFiles gives for the folder.
    std::string TextBundle() const {
        const std::string folder = game.GameFolder() + PackageLayout::BUNDLES;
        return folder + '/' + ListFiles(folder).back();
    }

    // The literal is split because a hex escape takes every hex digit after it, and the "a" of
    // "alpha" would be read as part of \xBF.
    TestGame game{{{"content/text/a.txt", "\xEF\xBB\xBF"
                                          "alpha"},
                   {"content/text/b.txt", std::string(4000, 'b')}}};
};

TEST_F(ResManagerTest, TheFirstOutcomeOfAKeyIsKeptUntilReleased) {
    // The file exists but is no template, and this null is kept under the key. That is why
    // GetTextAsset also gets nil for it until the name is released.
    EXPECT_EQ(ResManager::Instance().AssetSynLoad<ObjectTemplate>("text/a.txt"), nullptr);
    game.TakeInfos();
    EXPECT_EQ(game.Eval("res:GetTextAsset('text/a.txt'), res:GetTextAsset('none'), res:GetTextAsset('none')"),
              "nil nil nil");
    // One entry for two requests: the second 'none' is answered from the kept failure without
    // logging again.
    EXPECT_THAT(game.TakeInfos(), ElementsAre(testing::StartsWith("资源加载错误 none ")));

    game.Run("res:ReleaseHandleByName('text/a.txt'); a = res:GetTextAsset('text/a.txt')");
    // `text` leaves out the byte order mark while `bytes` keeps it: 3 + 5 = 8.
    EXPECT_EQ(game.Eval("a.name, a.text, #a.bytes, a == res:GetTextAsset('text/a.txt')"), "a alpha 8 true");

    game.Run("res:ReleaseHandles(); res:UnloadUnusedAssets()");
    EXPECT_EQ(LiveHandles(), 0);
    // Releasing the handles does not take the asset from a script that still holds it.
    EXPECT_EQ(game.Eval("a.text"), "alpha");
}

TEST_F(ResManagerTest, AQueuedReleaseComesAfterLuaUpdatesAndOnlyForWhatWasCached) {
    // The one handle left is that of b.txt. Its release was queued before it was cached and so has
    // no effect; had it been remembered, the count would be 0. Queuing the release of a.txt twice
    // does no more than queuing it once.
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
    // Needs the entry to be stored uncompressed, or "alpha" would not be found. The changed letter
    // no longer fits the entry's checksum, while the halved copy loses the directory, which a zip
    // file keeps at its end.
    bytes[bytes.find("alpha")] = 'A';
    for (const std::string& damaged : {bytes, bytes.substr(0, bytes.size() / 2)}) {
        WriteWholeFile(TextBundle(), damaged);
        game.Restart();
        EXPECT_EQ(game.Eval("Host.ResManager.Instance:GetTextAsset('text/a.txt')"), "nil");
        EXPECT_THAT(game.TakeInfos(), Contains(HasSubstr(TextBundle())));
    }
}

// A file of a few hundred kibibytes once took whatever memory its entry inflated to, or said it would.
TEST_F(ResManagerTest, AnEntryIsReadUpToTheSizeItSaysAndNoFurther) {
    constexpr zip_uint64_t MiB = 1 << 20;
    // In turn: more data than declared, a declared size above the limit, and less data than
    // declared.
    const struct {
        zip_uint64_t size;
        zip_uint32_t declared;
        const char* reason;
    } cases[] = {
        {64 * MiB, 10, "it is damaged: it is said to hold 10 bytes"},
        {257 * MiB, 257 * MiB, "it is said to hold more than 256 MiB"},
        {0, 20, "it is damaged: it is said to hold 20 bytes"},
    };
    for (const auto& [size, declared, reason] : cases) {
        WriteWholeFile(TextBundle(), BundleOfZeros("text/a.txt", size, declared));
        game.Restart();
        // The restart began a new Lua state, so the globals are set again.
        game.Run("res = Host.ResManager.Instance; path = '" + TextBundle() + "'");
        game.TakeInfos();
        // The peak is reset just before the loads, so VmHWM minus VmRSS is what they added at
        // their highest, in KiB until divided by 1024. Inflating all of the 64 MiB entry would go
        // far past the 8 allowed.
        ResetPeakMemory();
        const double steady = MemoryFigure("VmRSS");
        EXPECT_EQ(game.Eval("res:GetTextAsset('text/a.txt'), res:GetTextAsset('text/a.txt')"), "nil nil");
        const std::string error = game.ErrorOf("res:LoadBundle(path):Load('text/a.txt')");
        EXPECT_LT((MemoryFigure("VmHWM") - steady) / 1024, 8) << "MiB, for " << reason;

        const std::string refusal = "cannot read text/a.txt from the bundle " + TextBundle() + ": " + reason;
        EXPECT_THAT(error, HasSubstr(refusal));
        // Three attempts leave one entry: the first GetTextAsset logs, the second meets the kept
        // failure, and Load on the bundle raises its error to the script instead.
        EXPECT_THAT(game.TakeInfos(), ElementsAre(HasSubstr(refusal)));
    }
}

// The zero byte once ended the name where libzip read it, and gave the entry of the shorter name.
TEST_F(ResManagerTest, AnEntryNameWithAZeroByteFindsNothing) {
    game.Run("bundle = res:LoadBundle('" + TextBundle() + "')");
    // Shows that the entry with the shorter name is there to be found, so the failure below is
    // down to the rest of the name.
    EXPECT_EQ(game.Eval("bundle:Load('text/a.txt').text"), "alpha");
    EXPECT_THAT(
        game.ErrorOf("bundle:Load('text/a.txt\\0.txt')"),
        HasSubstr("cannot read text/a.txt\\0.txt from the bundle " + TextBundle() + ": No such file"));
}

TEST_F(ResManagerTest, LoadBundleRemembersTheBundleAndTheFailure) {
    const std::string later = game.DataFolder() + "/later";
    game.TakeInfos();
    game.Run("path, later = '" + TextBundle() + "', '" + later + "'; res:LoadBundle(later)");
    EXPECT_THAT(game.TakeInfos(), ElementsAre(HasSubstr("cannot open the bundle " + later + ": ")));
    // The path now holds a good bundle, yet LoadBundle(later) still gives nil and logs nothing,
    // because the first failure is remembered.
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
