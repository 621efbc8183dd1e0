#include "engine/base/Files.h"

#include "engine/base/Error.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace nox {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

Error LastError(std::string_view action, const std::string& path) {
    return Error("cannot {} {}: {}", action, path, std::generic_category().message(errno));
}

} // namespace

fs::path FilePath(std::string_view text) {
    if (text.find('\0') != text.npos)
        throw ArgumentError("\"{}\" is not a file name: it holds a zero byte", text);
    return text;
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(FilePath(path), ignored);
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(FilePath(path), ignored);
}

std::string ReadWholeFile(const std::string& path) {
    std::string bytes;
    std::error_code noSize;
    if (const auto size = fs::file_size(FilePath(path), noSize); !noSize)
        bytes.reserve(size);
    ReadInBlocks(path, [&](std::string_view block) { bytes += block; });
    return bytes;
}

void ReadInBlocks(const std::string& path, const std::function<void(std::string_view)>& take) {
    const File file(std::fopen(FilePath(path).c_str(), "rbe"));
    if (!file)
        throw LastError("read", path);
    std::array<char, 65536> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        take({block.data(), count});
    if (std::ferror(file.get()))
        throw LastError("read", path);
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    if (path.empty())
        throw ArgumentError("cannot write \"\": that is not a file name");
    if (const fs::path folder = FilePath(path).parent_path(); !folder.empty())
        fs::create_directories(folder);
    const std::string partial = path + std::string(PARTIAL_FILE_SUFFIX);
    const File file(std::fopen(partial.c_str(), "wbe"));
    if (!file)
        throw LastError("write", path);
    const bool isWhole = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
    if (!isWhole || std::rename(partial.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(partial.c_str());
        errno = reason;
        throw LastError("write", path);
    }
}

void MoveFile(const std::string& from, const std::string& to) {
    if (std::rename(FilePath(from).c_str(), FilePath(to).c_str()) == 0)
        return;
    if (errno != EXDEV)
        throw LastError(fmt::format("move {} to", from), to);
    WriteWholeFile(to, ReadWholeFile(from));
    // Two mounts can show one folder, and then this is the only copy.
    if (!fs::equivalent(from, to))
        fs::remove(from);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (!IsFolder(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace nox
