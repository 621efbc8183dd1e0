#pragma once

#include "engine/reflect/Described.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nox {

class Image;

/// Path builders, and operations on files and folders. A failure that is not mentioned here is thrown.
/// In a `pattern`, "*" stands for any run of characters and "?" for one.
struct FileUtils {
    /// The persistent data folder, followed by "/".
    static std::string GetWritePath();
    static std::string GetAddressWritePath();
    static std::string MakeStreamingLoadPath(std::string_view path);
    static std::string MakePersistentLoadPath(std::string_view path);
    static std::string MakeWritablePath(std::string_view path);
    static std::string ConvertToWWWPath(std::string path) { return path; }
    static std::string GetRegularPath(std::string_view path);
    static std::string GetDirectory(const std::string& filePath);
    static std::string CombineAssetPath(const std::string& root, const std::string& location);
    /// Replaces each part of the path that holds "%NAME%" by that environment variable.
    static std::string ParsePath(std::string_view path);

    // These two are services of an editor, and answer empty text.
    static std::string FindDatabaseAssetPath(std::string_view location);
    static std::string GetSelectFilePath(std::string_view title, std::string_view path, std::string_view ext);

    static bool Exists(const std::string& filePath);
    /// Empty when the file does not exist.
    static std::string ReadFile(const std::string& filePath);
    /// The old content stays until the new is whole.
    static void CreateFile(const std::string& filePath, std::string_view content);
    static void DeleteFile(const std::string& filePath);
    static void CreateFileDirectory(const std::string& filePath);
    static void CreateDirectory(const std::string& directory);
    /// A symbolic link is removed, and never what it points to.
    static void DeleteDirectory(const std::string& directory);
    static int64_t GetFileSize(const std::string& filePath);
    /// Adds the number of files at any depth below `path` to `count`.
    static void GetDirectorFileNum(const std::string& path, float& count);

    /// None for a missing file; none and a log line for one that cannot be read.
    static std::optional<std::string> ReadAllBytesSafely(const std::optional<std::string>& filePath);
    /// The same for a built-in text resource, named without its ending.
    static std::optional<std::string> ReadBytesFromRes(const std::string& filePath);

    /// Descends into sub-folders, and replaces files of the same name. The emptied folders stay.
    static void MoveFilesToDirectory(const std::string& srcPath, std::string_view pattern,
                                     const std::string& dstPath);
    /// Does not descend, and replaces files of the same name.
    static void CopyFilesToDirectory(const std::string& srcPath, std::string_view pattern,
                                     const std::string& dstPath);

    /// For a move or a copy that does not descend: checks both folders, and answers the names that fit.
    static std::vector<std::string> NamesToTransfer(const std::string& srcPath, std::string_view pattern,
                                                    const std::string& dstPath);

    /// Shows the screenshot "screenwin/level_<index>.png" of the data folder, and keeps it for the next time.
    /// A picture smaller than the screen leaves the image with no sprite; a file that cannot be read or
    /// decoded is logged, and changes nothing. Main thread only.
    static void LoadScreenLevelPic(Image& img, int index);
    static void ClearCacheTextures();
};

NOX_DESCRIBED(FileUtils);

} // namespace nox
