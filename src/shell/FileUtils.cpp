/*
 * Offers scripts path building, file access and a small cache of level pictures. The path makers
 * join a name to the application's data or package folder, and the file operations take such full
 * paths. Failures are handled in two ways: most operations let the exception through to the
 * caller, while ReadAllBytesSafely and ReadBytesFromRes log it and return nothing. Moving works
 * through a whole tree, but copying takes only the files directly in the folder.
 * LoadScreenLevelPic and ClearCacheTextures share the pictures held in LevelPictures.
 */
#include "shell/FileUtils.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/canvas/Image.h"
#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/content/Package.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace nox {
namespace {

namespace fs = std::filesystem;

struct LevelPictures {
    // By level index. A null sprite is a valid entry: it marks a picture that was refused, so it
    // is not decoded again at each call.
    std::map<int, std::shared_ptr<Sprite>> levelPics;
};

// Runs before any file is touched, so a wrong path fails without leaving half of the work done.
void RequireFolders(const std::string& srcPath, const std::string& dstPath) {
    for (const std::string& folder : {srcPath, dstPath}) {
        if (!IsFolder(folder))
            throw ArgumentError("there is no folder {}", folder);
    }
}

/// A copy, since the callers change the folder as they go.
std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

// Moves the matching files of one folder, then calls itself for each sub-folder. topTarget stays
// the root of the destination through all levels: when that lies inside the source, as in moving
// /a to /a/b, it is skipped, or the files just moved there would be moved again. The comparison is
// by identity on disk, so another spelling of the same folder is recognised too.
void MoveTree(const fs::path& from, std::string_view pattern, const fs::path& to, const fs::path& topTarget) {
    const auto isFile = [](const fs::directory_entry& entry) {
        // A link to a folder counts as a file, so it is moved as a link if its name fits and is
        // never entered.
        return entry.is_symlink() || !entry.is_directory();
    };
    // The files go first, since the target of a sub-folder can be this very folder.
    std::vector<fs::directory_entry> entries = EntriesOf(from);
    // For example, moving /a/b to /a gives the sub-folder /a/b/b the target /a/b. Its files arrive
    // there after the files of /a/b have been moved out, so equal names do not collide and none is
    // moved twice.
    std::ranges::partition(entries, isFile);
    for (const fs::directory_entry& entry : entries) {
        const fs::path target = to / entry.path().filename();
        if (isFile(entry)) {
            if (MatchesWildcard(entry.path().filename().string(), pattern))
                MoveFile(entry.path(), target);
        } else if (!fs::equivalent(entry, topTarget)) {
            // Made even if no file below fits the pattern. The source folders stay behind, emptied
            // or not.
            fs::create_directories(target);
            MoveTree(entry, pattern, target, topTarget);
        }
    }
}

// Turns any std::exception from read into a logged error and an empty result, so the callers need
// no handling of their own.
template <class Read>
std::optional<std::string> ReadSafely(const std::string& filePath, const Read& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        Log::Error("ReadAllBytesSafely failed! path = {} with err = {}", filePath, error.what());
        return std::nullopt;
    }
}

} // namespace

NOX_DESCRIBE(FileUtils, "FileUtils") {
    c.About("Paths and files for scripts; \"the write path\" is the persistent data folder.");
    c.Static("GetWritePath()", &FileUtils::GetWritePath)
        .About("The persistent data folder, ending in \"/\".");
    c.Static("GetAddressWritePath()", &FileUtils::GetAddressWritePath)
        .About("The write path followed by \"Android\", where the host keeps nothing: applied updates are in "
               "AddrHotUpdate.GetAddressWritePath().");
    c.Static("MakeStreamingLoadPath(path)", &FileUtils::MakeStreamingLoadPath)
        .About("The path within the game's packaged, read-only folder.");
    c.Static("MakePersistentLoadPath(path)", &FileUtils::MakePersistentLoadPath)
        .About("The path within the folder \"Sandbox\" of the persistent data folder.");
    c.Static("MakeWritablePath(path)", &FileUtils::MakeWritablePath)
        .About("The path within the persistent data folder.");
    c.Static("ConvertToWWWPath(path)", &FileUtils::ConvertToWWWPath).About("The path unchanged.");
    c.Static("GetRegularPath(path)", &FileUtils::GetRegularPath)
        .About("The path with every backslash turned into \"/\".");
    c.Static("GetDirectory(filePath)", &FileUtils::GetDirectory)
        .About("The folder part of the path, before its last separator, with backslashes turned into \"/\".");
    c.Static("ParsePath(path)", &FileUtils::ParsePath)
        .About("The path with each part that holds %NAME% replaced by the environment variable NAME, or by "
               "nothing when it is unset.");
    c.Static("GetSelectFilePath(title, path, ext)", &FileUtils::GetSelectFilePath)
        .About("Always empty: there is no file chooser in a game.");
    c.Static("Exists(filePath)", &FileUtils::Exists).About("Whether a file is there.");
    c.Static("ReadFile(filePath)", &FileUtils::ReadFile)
        .About("The file's text; empty when there is no file.");
    c.Static("CreateFile(filePath, content)", &FileUtils::CreateFile)
        .About("Writes the text as the file, in place of any before, making its folders; a failure to write "
               "is an error.");
    c.Static("DeleteFile(filePath)", &FileUtils::DeleteFile).About("Deletes the file, if there is one.");
    c.Static("CreateFileDirectory(filePath)", &FileUtils::CreateFileDirectory)
        .About("Makes the folder that the file would be in, with its parents.");
    c.Static("CreateDirectory(directory)", &FileUtils::CreateDirectory)
        .About("Makes the folder, with its parents.");
    c.Static("DeleteDirectory(directory)", &FileUtils::DeleteDirectory)
        .About("Deletes the folder with all that is in it, if it is there.");
    c.Static("GetFileSize(filePath)", &FileUtils::GetFileSize)
        .About("The file's length, in bytes; a missing file is an error.");
    c.Static("GetDirectorFileNum(path, count)", &FileUtils::GetDirectorFileNum, 0.0f)
        .About("Adds to count the number of files below the folder, sub-folders included, and answers the "
               "new count; a missing folder is an error.");
    c.Static("ReadAllBytesSafely(filePath)", &FileUtils::ReadAllBytesSafely)
        .About("The file's bytes; nil when there is no file, or, after logging the error, when it cannot be "
               "read.");
    c.Static("ReadBytesFromRes(filePath)", &FileUtils::ReadBytesFromRes)
        .About("The bytes of the game's built-in resource of that name, without ending; nil when there is "
               "none.");
    c.Static("MoveFilesToDirectory(srcPath, pattern, dstPath)", &FileUtils::MoveFilesToDirectory)
        .About("Moves the files whose names fit the pattern (\"*\" any run, \"?\" one character), in the "
               "folder and below it, to the same places below dstPath, in place of any there; a missing "
               "folder is an error.");
    c.Static("CopyFilesToDirectory(srcPath, pattern, dstPath)", &FileUtils::CopyFilesToDirectory)
        .About("Copies the files directly in the folder whose names fit the pattern to dstPath, in place of "
               "any there; a missing folder is an error.");
    c.Static("LoadScreenLevelPic(img, index)", &FileUtils::LoadScreenLevelPic)
        .About("Shows on the image the level picture screenwin/level_<index>.png of the write path, kept for "
               "later calls; a missing or bad file is logged.");
    c.Static("ClearCacheTextures()", &FileUtils::ClearCacheTextures)
        .About("Forgets the level pictures that LoadScreenLevelPic kept, and unloads the assets that nothing "
               "holds.");
}

std::string FileUtils::GetWritePath() {
    // The empty name leaves "folder/", which is where the separator at the end comes from.
    return MakeWritablePath("");
}

std::string FileUtils::GetAddressWritePath() {
    return MakeWritablePath("Android");
}

std::string FileUtils::MakeStreamingLoadPath(std::string_view path) {
    // The separator is always added, so path should not begin with one.
    return fmt::format("{0}/{1}", Application::Instance().packageFolder, path);
}

std::string FileUtils::MakePersistentLoadPath(std::string_view path) {
    return fmt::format("{0}/Sandbox/{1}", Application::Instance().dataFolder, path);
}

std::string FileUtils::MakeWritablePath(std::string_view path) {
    return fmt::format("{0}/{1}", Application::Instance().dataFolder, path);
}

std::string FileUtils::GetRegularPath(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

// The split comes before the backslashes are turned, and on Android only "/" separates there:
// "a\b/c.txt" gives "a/b".
std::string FileUtils::GetDirectory(const std::string& filePath) {
    return GetRegularPath(fs::path(filePath).parent_path().string());
}

std::string FileUtils::CombineAssetPath(const std::string& root, const std::string& location) {
    // An empty root adds no separator, so the location stays relative.
    return root.empty() ? location : root + '/' + location;
}

std::string FileUtils::ParsePath(std::string_view path) {
    std::vector<std::string> parts = Split(path, '/');
    for (std::string& part : parts) {
        const size_t first = part.find('%');
        const size_t last = part.rfind('%');
        // Skips parts without a name between two percent signs. With none, both positions are npos
        // and the difference is 0; a single "%" also gives 0, and "%%" gives 1. "%A%" gives 2 and
        // goes on.
        if (last - first < 2)
            continue;
        const char* value = std::getenv(part.substr(first + 1, last - first - 1).c_str());
        // Replaces the whole part, with any text around the percent signs: "x%HOME%y" becomes the
        // value of HOME alone. The separators stay, so "%NAME%/a" with NAME unset becomes "/a".
        part = value ? value : "";
    }
    return Join(parts, "/");
}

std::string FileUtils::FindDatabaseAssetPath(std::string_view) {
    return "";
}

std::string FileUtils::GetSelectFilePath(std::string_view, std::string_view, std::string_view) {
    return "";
}

bool FileUtils::Exists(const std::string& filePath) {
    return IsFile(filePath);
}

// A missing file and an empty one both give an empty text; Exists tells them apart. A byte order
// mark is dropped here, while ReadAllBytesSafely returns the bytes as they are.
std::string FileUtils::ReadFile(const std::string& filePath) {
    return IsFile(filePath) ? std::string(WithoutByteOrderMark(ReadWholeFile(filePath))) : "";
}

void FileUtils::CreateFile(const std::string& filePath, std::string_view content) {
    WriteWholeFile(filePath, content);
}

void FileUtils::DeleteFile(const std::string& filePath) {
    // fs::remove would also delete an empty folder, so the check keeps this to files; a missing
    // file is no error.
    if (IsFile(filePath))
        fs::remove(FilePath(filePath));
}

void FileUtils::CreateFileDirectory(const std::string& filePath) {
    // A path without a folder part has an empty parent, for which there is nothing to make.
    if (const fs::path folder = FilePath(filePath).parent_path(); !folder.empty())
        fs::create_directories(folder);
}

void FileUtils::CreateDirectory(const std::string& directory) {
    fs::create_directories(FilePath(directory));
}

void FileUtils::DeleteDirectory(const std::string& directory) {
    // With a separator at its end, the name of a link would stand for the folder behind it.
    if (IsFolder(directory))
        fs::remove_all(FilePath(directory.substr(0, directory.find_last_not_of('/') + 1)));
}

// The size is unsigned in the standard library and is made signed for scripts. file_size throws
// for a missing file.
int64_t FileUtils::GetFileSize(const std::string& filePath) {
    return static_cast<int64_t>(fs::file_size(FilePath(filePath)));
}

void FileUtils::GetDirectorFileNum(const std::string& path, float& count) {
    // Passed twice because the helper checks a pair of folders.
    RequireFolders(path, path);
    // Adds to what the caller passed, so one count can run over several folders. A float holds
    // whole numbers exactly up to 16777216.
    count += static_cast<float>(ListFiles(path).size());
}

// Three cases give no value: a null path and a missing file do so silently, and a failed read is
// logged first.
std::optional<std::string> FileUtils::ReadAllBytesSafely(const std::optional<std::string>& filePath) {
    if (!filePath)
        return std::nullopt;
    return ReadSafely(*filePath, [&]() -> std::optional<std::string> {
        if (!IsFile(*filePath))
            return std::nullopt;
        // A file that is not ours to change may still be ours to read.
        std::error_code ignored;
        // The overload with an error code does not throw, so a refused change of permissions still
        // goes on to the read.
        fs::permissions(FilePath(*filePath), fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, ignored);
        return ReadWholeFile(*filePath);
    });
}

std::optional<std::string> FileUtils::ReadBytesFromRes(const std::string& filePath) {
    return ReadSafely(filePath, [&] {
        const auto resource = Resources::Load<TextAsset>(filePath);
        // A missing resource gives no value without a log line; only an exception from loading is
        // logged.
        return resource ? std::optional(resource->bytes) : std::nullopt;
    });
}

void FileUtils::MoveFilesToDirectory(const std::string& srcPath, std::string_view pattern,
                                     const std::string& dstPath) {
    RequireFolders(srcPath, dstPath);
    // The destination is passed twice: the first grows with each sub-folder, the second stays as
    // the root to skip.
    MoveTree(FilePath(srcPath), pattern, FilePath(dstPath), FilePath(dstPath));
}

void FileUtils::CopyFilesToDirectory(const std::string& srcPath, std::string_view pattern,
                                     const std::string& dstPath) {
    // The names are collected before the first write, so files that appear in the folder during
    // the copy are not picked up. Each file is read into memory whole before its copy is written.
    for (const std::string& name : NamesToTransfer(srcPath, pattern, dstPath))
        WriteWholeFile(dstPath + '/' + name, ReadWholeFile(srcPath + '/' + name));
}

// Checks both folders and lists the names that fit, without changing anything. Sub-folders are
// left out, while a link to a regular file is included, since is_regular_file follows links. The
// order is whatever the file system gives.
std::vector<std::string> FileUtils::NamesToTransfer(const std::string& srcPath, std::string_view pattern,
                                                    const std::string& dstPath) {
    RequireFolders(srcPath, dstPath);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(FilePath(srcPath))) {
        if (std::string name = entry.path().filename();
            entry.is_regular_file() && MatchesWildcard(name, pattern))
            names.push_back(std::move(name));
    }
    return names;
}

// Shows a cached picture, or loads it at the first call for the index. If reading or decoding
// throws, nothing has been stored yet, so the next call tries the file again; a picture refused
// for its size is stored as null and stays so until ClearCacheTextures.
void FileUtils::LoadScreenLevelPic(Image& img, int index) {
    auto& levelPics = Service<LevelPictures>().levelPics;
    Guarded([&] {
        if (!levelPics.contains(index)) {
            const std::string path = fmt::format("{}/screenwin/level_{}.png", GetWritePath(), index);
            const auto texture = std::make_shared<Texture>(Picture::Decode(ReadWholeFile(path), path));
            std::shared_ptr<Sprite> sprite;
            try {
                // The sprite covers the screen's size at the time of loading, so a cached one
                // keeps the old size if the screen changes.
                sprite = std::make_shared<Sprite>(texture, Rect::Between({}, Screen::Instance().Size()),
                                                  Vector2());
            } catch (const ArgumentError& error) {
                // A picture smaller than the screen is refused, and the image is left with none.
                Log::Error(error.what());
            }
            levelPics.emplace(index, std::move(sprite));
        }
        // Reached with an entry present in each case, so at() finds it; the entry may be null.
        img.SetSprite(levelPics.at(index));
    });
}

void FileUtils::ClearCacheTextures() {
    // The cache is cleared first, since the sprites in it would otherwise still hold their
    // textures while the unused assets are unloaded.
    Service<LevelPictures>().levelPics.clear();
    Content::Instance().UnloadUnused();
}

} // namespace nox
