#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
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

/// A file that is written a block at a time and gets its name only when it is whole. Until `Commit` its bytes
/// are beside that name, under one that ends in `PARTIAL_FILE_SUFFIX` and that no other writer has, in this
/// process or another; dropped without a commit, that file is deleted. One thread at a time may use it.
class FileWriter {
public:
    /// Creates missing folders above `path`.
    explicit FileWriter(std::string path);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    const std::string& Path() const { return _path; }

    void Write(std::string_view bytes);
    /// Whenever the process dies, the path holds either what it held before or all that was written. Once
    /// only.
    void Commit();

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Open();

    std::string _path;
    std::string _partial;
    std::unique_ptr<std::FILE, Close> _file;
};

/// Replaces `to` in one step, even from another file system. A file moved onto itself stays.
void MoveFile(const std::string& from, const std::string& to);

/// The files at any depth below `folder`, relative to it and sorted. None when the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder);

} // namespace nox
