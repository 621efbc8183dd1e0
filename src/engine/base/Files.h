#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file operations. Any thread may call them; a failure is an `Error` that names the path.

namespace nox {

/// Ends the name of a file that `WriteWholeFile` has not finished, as a killed process may leave one.
inline constexpr std::string_view PARTIAL_FILE_SUFFIX = ".partial";

/// The path that `text` names. The system would end a name at a zero byte, and so act on a shorter path,
/// so such a name is refused with an `ArgumentError`. Every operation here takes its path through this.
std::filesystem::path FilePath(std::string_view text);

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);

std::string ReadWholeFile(const std::string& path);

/// Hands the file to `take` a block at a time, so that it is never in memory as a whole.
void ReadInBlocks(const std::string& path, const std::function<void(std::string_view)>& take);

/// Creates or replaces the file, and creates missing folders above it. Whenever the process dies, the
/// path holds either what it held before or all of `bytes`.
void WriteWholeFile(const std::string& path, std::string_view bytes);

/// Replaces `to` in one step, even from another file system. A file moved onto itself stays.
void MoveFile(const std::string& from, const std::string& to);

/// The files at any depth below `folder`, relative to it and sorted. None when the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder);

} // namespace nox
