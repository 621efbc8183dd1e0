/*
 * Calls the Lua file functions on a real data folder and checks their return values, their errors
 * and the files left on disk. Scripts build paths from the write path, and the C++ side reads the
 * same folder directly, so a result does not rest on the functions under test. Many cases guard
 * content that a failed or odd call could destroy: zero bytes in paths, blocked writes, moves into
 * the same tree and links.
 */
#include "engine/base/Files.h"
#include "engine/content/Bundle.h"
#include "support/TestGame.h"

#include <filesystem>

namespace nox::test {
namespace {

class FileUtilsTest : public testing::Test {
protected:
    // The write path ends with a slash, so scripts append names to it directly, while the C++ side
    // adds the slash itself.
    FileUtilsTest() { game.Run("F = Host.FileUtils; d = F.GetWritePath()"); }

    TestGame game{{{"resources/lists/names.txt", "a\nb"}}};
    const std::string data = game.DataFolder();
};

TEST_F(FileUtilsTest, PathsAreBuilt) {
    setenv("NOX_TEST_HOME", "/home/x", 1);
    // After both levels of escaping the GetDirectory case holds one backslash, which becomes a
    // slash. An unset variable empties its whole path segment, so "x%NOX_TEST_UNSET%y" leaves
    // nothing between two slashes, while a lone "%" and an empty "%%" stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"F.GetAddressWritePath()", data + "/Android"},
        {"F.MakePersistentLoadPath('a')", data + "/Sandbox/a"},
        {"F.MakeStreamingLoadPath('a')", game.GameFolder() + "/a"},
        {"F.GetDirectory('a\\\\b/c/d.txt')", "a/b/c"},
        {"F.ParsePath('%NOX_TEST_HOME%/docs')", "/home/x/docs"},
        {"F.ParsePath('/a/x%NOX_TEST_UNSET%y/50%/%%')", "/a//50%/%%"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(game.Eval(expression), expected);
}

TEST_F(FileUtilsTest, FilesAreWrittenReadAndCounted) {
    // Missing folders are made on the way, and the second write replaces the first. The new text
    // is a three-byte character and a zero byte, hence the size of 4. Exists is false for the
    // folder because it looks for files.
    game.Run("F.CreateFile(d .. 'a/b/c.txt', 'old'); F.CreateFile(d .. 'a/b/c.txt', '新\\0'); F.CreateFile(d "
             ".. 'a/e', '')");
    EXPECT_EQ(
        game.Eval(
            "F.ReadFile(d .. 'a/b/c.txt') == '新\\0', F.GetFileSize(d .. 'a/b/c.txt'), F.Exists(d .. 'a')"),
        "true 4 false");
    // The second argument is the count to start from: 10 and the two files, one of them in a
    // subfolder, make 12.
    EXPECT_EQ(game.Eval("F.GetDirectorFileNum(d .. 'a', 10)"), "12.0");
    // For a missing file one function gives nil and the other an empty string.
    EXPECT_EQ(
        game.Eval("F.ReadAllBytesSafely(d .. 'none'), F.ReadAllBytesSafely(nil), #F.ReadFile(d .. 'none')"),
        "nil nil 0");
    // The name is relative to the resources folder and has no extension; the file's bare name is
    // not searched for in subfolders.
    EXPECT_EQ(game.Eval("F.ReadBytesFromRes('lists/names'), F.ReadBytesFromRes('names')"), "a\nb nil");
    for (const char* chunk : {"F.GetFileSize(d .. 'none')", "F.GetDirectorFileNum(d .. 'none', 0)",
                              "F.CopyFilesToDirectory(d .. 'a', '*', d .. 'none')"})
        EXPECT_THAT(game.ErrorOf(chunk), HasSubstr(data + "/none"));
    // The folder that cannot be made is a file; the error names the file that was to be written.
    EXPECT_THAT(game.ErrorOf("F.CreateFile(d .. 'a/e/f.txt', '')"),
                HasSubstr("cannot write " + data + "/a/e/f.txt: "));
}

// The system ends a name at a zero byte, so these once acted on "keep.txt" and "keepdir". Each shorter path
// is there, so that a look at it would pass, and the second path of a move or copy is tried too.
TEST_F(FileUtilsTest, APathWithAZeroByteNeverActsOnAShorterPath) {
    WriteFiles(data,
               {{"keep.txt", "kept"}, {"keepdir/cache/f", "kept"}, {"a.bundle", Bundle::Pack({{"f", ""}})}});
    // Cut at the zero byte, these would name keep.txt and keepdir, which both exist.
    game.Run("file, folder = d .. 'keep.txt\\0.tmp', d .. 'keepdir\\0/cache'");
    const std::pair<const char*, const char*> cases[] = {
        {"F.DeleteFile(file)", "FileUtils.DeleteFile: "},
        {"F.DeleteDirectory(folder)", "FileUtils.DeleteDirectory: "},
        {"F.Exists(file)", "FileUtils.Exists: "},
        {"F.ReadFile(file)", "FileUtils.ReadFile: "},
        {"F.GetFileSize(file)", "FileUtils.GetFileSize: "},
        {"F.CreateFile(file, '')", "FileUtils.CreateFile: "},
        {"F.CreateDirectory(folder .. '/new')", "FileUtils.CreateDirectory: "},
        {"F.CreateFileDirectory(folder .. '/new/f')", "FileUtils.CreateFileDirectory: "},
        {"F.MoveFilesToDirectory(folder, '*', d)", "FileUtils.MoveFilesToDirectory: "},
        {"F.MoveFilesToDirectory(d .. 'keepdir', '*', folder)", "FileUtils.MoveFilesToDirectory: "},
        {"F.CopyFilesToDirectory(folder, '*', d)", "FileUtils.CopyFilesToDirectory: "},
        {"F.CopyFilesToDirectory(d .. 'keepdir/cache', '*', folder)", "FileUtils.CopyFilesToDirectory: "},
        {"F.GetDirectorFileNum(folder, 0)", "FileUtils.GetDirectorFileNum: "},
        {"Host.Util.ClearDirectory(folder)", "Util.ClearDirectory: "},
        {"Host.Util.MoveFilesToDirectory(folder, '*', d)", "Util.MoveFilesToDirectory: "},
        {"Host.Util.MoveFilesToDirectory(d .. 'keepdir/cache', '*', folder)", "Util.MoveFilesToDirectory: "},
        {"Host.Util.TraversalAssets(folder, 'f', print)", "Util.TraversalAssets: "},
        {"Host.Util.Md5File(file)", "Util.Md5File: "},
    };
    for (const auto& [chunk, member] : cases) {
        // The error has to name the function that the script called, even where several share
        // their work.
        EXPECT_THAT(game.ErrorOf(chunk),
                    AllOf(HasSubstr(member), HasSubstr("keep"), HasSubstr("a zero byte")))
            << chunk;
    }
    // The whole tree is compared, so a file that was added, moved or deleted by one of the calls
    // would show.
    EXPECT_EQ(ReadFiles(data + "/keepdir"), (Files{{"cache/f", "kept"}}));
    EXPECT_EQ(ReadWholeFile(data + "/keep.txt"), "kept");

    // These turn a file's errors into none.
    EXPECT_EQ(
        game.Eval("F.ReadAllBytesSafely(file), Host.ResManager.Instance:LoadBundle(d .. 'a.bundle\\0x')"),
        "nil nil");
    // The message writes the zero byte as a backslash and a 0, so the whole path can be read in
    // the log.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("ReadAllBytesSafely failed! path = " + data +
                                                         "/keep.txt\\0.tmp with err")));
    EXPECT_THAT(game.TakeInfos(), Contains(HasSubstr("a zero byte")));
}

TEST_F(FileUtilsTest, AWriteThatFailsKeepsTheOldContent) {
    // A folder stands where the partial file would be written, and the file inside keeps it from
    // being replaced. The write therefore fails before the old content is touched.
    WriteFiles(data, {{"save", "old"}, {"save" + std::string(PARTIAL_FILE_SUFFIX) + "/blocker", ""}});
    EXPECT_THAT(game.ErrorOf("F.CreateFile(d .. 'save', 'new')"), HasSubstr("cannot write"));
    EXPECT_EQ(ReadWholeFile(data + "/save"), "old");
}

TEST_F(FileUtilsTest, MovesDescendAndCopiesDoNot) {
    // "?" stands for one character, not one byte, so '?.t*' takes the three-byte name as well as
    // sub/c.txt, and leaves ab.txt behind. Files of the same name at the target are overwritten.
    WriteFiles(data, {{"from/一.txt", "1"},
                      {"from/ab.txt", "2"},
                      {"from/sub/c.txt", "3"},
                      {"to/一.txt", "old"},
                      {"copy/ab.txt", "old"}});
    game.Run("F.CopyFilesToDirectory(d .. 'from', '*b*.txt', d .. 'copy'); F.MoveFilesToDirectory(d .. "
             "'from', '?.t*', d .. 'to')");
    EXPECT_EQ(ReadFiles(data + "/copy"), (Files{{"ab.txt", "2"}}));
    EXPECT_EQ(ReadFiles(data + "/to"), (Files{{"一.txt", "1"}, {"sub/c.txt", "3"}}));
    EXPECT_EQ(ReadFiles(data + "/from"), (Files{{"ab.txt", "2"}}));
    // A move takes the files and leaves the emptied folder.
    EXPECT_TRUE(IsFolder(data + "/from/sub"));
}

TEST_F(FileUtilsTest, MovingOntoOrIntoItselfLosesNothing) {
    WriteFiles(data + "/a", {{"f", "1"}, {"in/g", "2"}});
    // 'a/.' is the same folder spelled differently, so comparing the texts of the two paths would
    // not be enough.
    game.Run(
        "F.MoveFilesToDirectory(d .. 'a', '*', d .. 'a/.'); F.CopyFilesToDirectory(d .. 'a', '*', d .. 'a')");
    // The target lies inside the source: f moves in, and what is already there must not move on to
    // in/in.
    game.Run("F.MoveFilesToDirectory(d .. 'a', '*', d .. 'a/in')");
    EXPECT_EQ(ReadFiles(data + "/a"), (Files{{"in/f", "1"}, {"in/g", "2"}}));

    Files before;
    Files after;
    // Moving b/x up into b sends x/x/f to x/f, where the outer f still is until it has moved to f.
    // Taking the inner file first would overwrite the outer one. Six names make it unlikely that
    // the folder's listing order hides this.
    for (const std::string name : {"f", "g", "h", "i", "j", "k"}) {
        before["x/" + name] = after[name] = "outer";
        before["x/x/" + name] = after["x/" + name] = "inner";
    }
    WriteFiles(data + "/b", before);
    game.Run("F.MoveFilesToDirectory(d .. 'b/x', '*', d .. 'b')");
    EXPECT_EQ(ReadFiles(data + "/b"), after);
}

TEST_F(FileUtilsTest, DeletingAFolderNeverFollowsALink) {
    WriteFiles(data, {{"precious/f", "1"}, {"doomed/sub/g", "2"}});
    // One link lies inside a deleted folder and the other is deleted itself, with a trailing slash
    // that makes the system look through the link to its target. In both cases just the link may
    // go. Deleting a folder that is not there is no error.
    std::filesystem::create_directory_symlink(data + "/precious", data + "/doomed/link");
    std::filesystem::create_directory_symlink(data + "/precious", data + "/link");
    game.Run(
        "F.DeleteDirectory(d .. 'doomed'); F.DeleteDirectory(d .. 'link/'); F.DeleteDirectory(d .. 'none')");
    EXPECT_TRUE(IsFile(data + "/precious/f"));
    EXPECT_FALSE(IsFolder(data + "/doomed") || IsFolder(data + "/link"));
}

} // namespace
} // namespace nox::test
