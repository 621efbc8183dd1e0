/*
 * Makes uniquely named folders that vanish with their object, and copies sets of files between
 * memory and disk.
 */
#include "support/TempFolder.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"

#include <cstdlib>
#include <filesystem>

namespace nox::test {

// mkdtemp replaces the X's in `_path` itself. The temporary directory is made canonical first, so
// that symbolic links do not make this path differ from the one current_path reports.
TempFolder::TempFolder()
    : _path(std::filesystem::canonical(std::filesystem::temp_directory_path()) / "nox-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw Error("cannot create {}", _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

TempWorkingFolder::TempWorkingFolder() : _before(std::filesystem::current_path()) {
    std::filesystem::current_path(Path());
}

// Runs before the base destructor, so the process has left the folder when it is removed.
TempWorkingFolder::~TempWorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(_before, ignored);
}

void WriteFiles(const std::string& folder, const Files& files) {
    for (const auto& [path, bytes] : files)
        WriteWholeFile(folder + '/' + path, bytes);
}

Files ReadFiles(const std::string& folder) {
    Files files;
    for (const std::string& path : ListFiles(folder))
        files[path] = ReadWholeFile(folder + '/' + path);
    return files;
}

} // namespace nox::test
