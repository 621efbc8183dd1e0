#pragma once

#include "engine/reflect/Object.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace nox {

/// An open bundle file: a ZIP archive of asset files. Any thread may read from it.
/// A failure is an `Error` that names the file.
class Bundle : public Object {
    NOX_CLASS(Bundle, Object);

public:
    /// The bytes of a bundle of these files, by path. The same files always give the same bytes.
    static std::string Pack(const std::map<std::string, std::string>& files);

    explicit Bundle(std::string path);
    /// A bundle that is held in memory; `path` says where it came from.
    Bundle(std::string path, std::string bytes);

    std::vector<std::string> Files() const;
    /// Those of a bundle held in memory.
    size_t NativeBytes() const override { return _bytes.size(); }
    /// Reads that one file and no other. One that is said to hold more than 256 MiB is refused before any of
    /// it is inflated, and one whose data does not end where the archive says is damaged: its memory is never
    /// much more than it said.
    std::string Read(const std::string& file) const;

private:
    std::string _path;
    std::string _bytes;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    mutable std::mutex _mutex;
};

} // namespace nox
