#include "engine/base/Files.h"

#include "engine/base/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// The standard library's own error names whichever path it failed at, which may be a folder above the one
/// the caller gave.
void ThrowIfFailed(const std::error_code& error, std::string_view action, const std::string& path) {
    if (error)
        throw Error("cannot {} {}: {}", action, path, error.message());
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

FileWriter::FileWriter(std::string path) : _path(std::move(path)) {
    if (_path.empty())
        throw ArgumentError("cannot write \"\": that is not a file name");
    if (const fs::path folder = FilePath(_path).parent_path(); !folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        ThrowIfFailed(error, "write", _path);
    }
    Open();
}

FileWriter::~FileWriter() {
    // Before the lock goes with the file, so that no other writer has taken the name meanwhile.
    if (_file)
        std::remove(_partial.c_str());
}

// A lock tells a partial file that another writer is filling from one that a killed process left, which is
// taken over.
void FileWriter::Open() {
    for (int taken = 0;;) {
        _partial = _path + (taken == 0 ? "" : fmt::format(".{}", taken)) + std::string(PARTIAL_FILE_SUFFIX);
        const int descriptor = open(_partial.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor < 0)
            throw LastError("write", _path);
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int reason = errno;
            close(descriptor);
            if (reason != EWOULDBLOCK)
                throw LastError("lock", _partial);
            ++taken;
            continue;
        }
        // Between the opening and the lock, the writer that had the name may have committed or deleted it.
        struct stat opened {};
        struct stat named {};
        if (fstat(descriptor, &opened) != 0 || stat(_partial.c_str(), &named) != 0 ||
            opened.st_ino != named.st_ino || opened.st_dev != named.st_dev) {
            close(descriptor);
            continue;
        }
        if (ftruncate(descriptor, 0) == 0)
            _file.reset(fdopen(descriptor, "wb"));
        // Each block goes straight to the file, which is what makes it the only copy.
        if (_file)
            std::setvbuf(_file.get(), nullptr, _IONBF, 0);
        if (!_file) {
            const int reason = errno;
            std::remove(_partial.c_str());
            close(descriptor);
            errno = reason;
            throw LastError("write", _path);
        }
        return;
    }
}

void FileWriter::Write(std::string_view bytes) {
    if (!_file)
        throw Error("{} is closed", _path);
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, _file.get()) != 1)
        throw LastError("write", _path);
}

void FileWriter::Commit() {
    if (!_file)
        throw Error("{} is closed", _path);
    if (std::fflush(_file.get()) != 0 || fdatasync(fileno(_file.get())) != 0 ||
        std::rename(_partial.c_str(), FilePath(_path).c_str()) != 0)
        throw LastError("write", _path);
    _file.reset();
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    FileWriter file(path);
    file.Write(bytes);
    file.Commit();
}

void MoveFile(const std::string& from, const std::string& to) {
    if (std::rename(FilePath(from).c_str(), FilePath(to).c_str()) == 0)
        return;
    if (errno != EXDEV)
        throw LastError(fmt::format("move {} to", from), to);
    WriteWholeFile(to, ReadWholeFile(from));
    // Two mounts can show one folder, and then this is the only copy.
    std::error_code error;
    if (!fs::equivalent(FilePath(from), FilePath(to), error) && !error)
        fs::remove(FilePath(from), error);
    ThrowIfFailed(error, fmt::format("move {} to", from), to);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (!IsFolder(folder))
        return files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(FilePath(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        // A link that leads nowhere is no file, and no failure either.
        if (std::error_code noFile; entry->is_regular_file(noFile))
            files.push_back(entry->path().lexically_relative(folder).generic_string());
    }
    ThrowIfFailed(error, "list", folder);
    std::ranges::sort(files);
    return files;
}

} // namespace nox
