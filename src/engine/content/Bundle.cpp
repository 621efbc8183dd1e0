/*
 * Packs files into a ZIP archive in memory, and opens and reads such archives through libzip.
 * Packing writes into a growing buffer and reads the finished archive back out of it. An opened
 * bundle keeps one archive handle, which listing and reading share under a mutex. Packing and
 * reading use the same bounded loop to collect bytes, and libzip's failures are turned into
 * exceptions.
 */
#include "engine/content/Bundle.h"

#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/reflect/ClassBuilder.h"

#include <zip.h>

#include <array>
#include <limits>

namespace nox {
namespace {

// Midnight on 1 January 1980, the first moment that the format can express.
constexpr zip_uint16_t FIXED_TIME = 0;
// A DOS date holds the day in its low 5 bits, the month in the next 4 and the years since 1980
// above: (1 << 5) | 1 is day 1 of month 1 of year 0.
constexpr zip_uint16_t FIXED_DATE = (1 << 5) | 1;
// A regular file that its owner may write and all may read. ZIP keeps a Unix mode in the upper 16
// bits of the attributes.
constexpr zip_uint32_t FIXED_MODE = 0100644u << 16;

/// More than any one asset of a game needs, and little enough that a bundle which says so is refused before
/// anything of the entry is inflated.
constexpr zip_uint64_t MAX_ENTRY_SIZE = zip_uint64_t(256) << 20;

std::string TextOfError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

/// Appends to `bytes` until `read` answers 0, or until there are `most`. False when it fails.
bool ReadAtMost(const auto& read, zip_uint64_t most, std::string& bytes) {
    std::array<char, 65536> block;
    while (bytes.size() < most) {
        // Never asks for more than is still allowed: with `most` at 100000, the first request is
        // for 65536 bytes and the next for at most 34464.
        const zip_int64_t count =
            read(block.data(), std::min<zip_uint64_t>(block.size(), most - bytes.size()));
        if (count < 0)
            return false;
        if (count == 0)
            break;
        bytes.append(block.data(), static_cast<size_t>(count));
    }
    return true;
}

void AddFile(zip* archive, const std::string& path, const std::string& bytes) {
    // The last 0 leaves the bytes with the caller. libzip reads them only when the archive is
    // closed, so they must outlive `zip_close`.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = source ? zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        // The archive takes the source over only when the add succeeds; until then it must be
        // freed here.
        zip_source_free(source);
        throw Error("cannot pack {}: {}", path, zip_strerror(archive));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    // Time, date and mode are fixed because the archive would otherwise vary with the moment of
    // packing.
    zip_file_set_dostime(archive, index, FIXED_TIME, FIXED_DATE, 0);
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, FIXED_MODE);
}

} // namespace

NOX_DESCRIBE(Bundle, "Engine.Bundle") {
    c.About("An open bundle file: a ZIP archive of asset files.");
    c.ReadOnly("path", &Bundle::_path).About("Where it was read from.");
    c.ReadOnly("files", &Bundle::Files).About("The paths of the files in it.");
    c.Method("Load(file)",
             [](const Bundle& self, const std::string& file) {
                 return AssetKinds::Instance().Make({file, self.Read(file)}, Content::Instance().Source());
             })
        .About("Reads and decodes that one file of it as an asset; a missing or damaged file is an error "
               "that names it.");
}

std::string Bundle::Pack(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Declared after the buffer, so it goes first when an error unwinds. `zip_discard` drops the
    // archive without writing it.
    std::unique_ptr<zip, void (*)(zip*)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    if (!archive)
        throw std::bad_alloc();
    // The archive has taken the buffer over, and it is still needed afterwards.
    zip_source_keep(buffer.get());
    // The map hands out its paths in sorted order, which fixes the order of the entries.
    for (const auto& [path, bytes] : files)
        AddFile(archive.get(), path, bytes);
    if (zip_close(archive.get()) != 0)
        throw Error("cannot pack a bundle: {}", zip_strerror(archive.get()));
    // A successful `zip_close` has freed the archive, so the pointer must let go of it. After a
    // failed one the archive still exists, and the pointer discards it.
    std::ignore = archive.release();

    zip_source_open(buffer.get());
    const auto read = [&](char* to, size_t size) { return zip_source_read(buffer.get(), to, size); };
    std::string bytes;
    if (!ReadAtMost(read, std::numeric_limits<zip_uint64_t>::max(), bytes))
        throw Error("cannot pack a bundle: {}", zip_error_strerror(zip_source_error(buffer.get())));
    return bytes;
}

Bundle::Bundle(std::string path) : _path(std::move(path)), _archive(nullptr, zip_discard) {
    int code = 0;
    // The error comes back through `code`, as a failed open leaves no archive to ask.
    _archive.reset(zip_open(FilePath(_path).c_str(), ZIP_RDONLY, &code));
    if (!_archive)
        throw Error("cannot open the bundle {}: {}", _path, TextOfError(code));
}

Bundle::Bundle(std::string path, std::string bytes)
    : _path(std::move(path)), _bytes(std::move(bytes)), _archive(nullptr, zip_discard) {
    // The source refers to `_bytes` without copying them. They must stay unchanged while the
    // archive is open, and as they are declared before it they are destroyed after it.
    zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, nullptr);
    _archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!_archive) {
        // A failed open leaves the source with the caller.
        zip_source_free(source);
        throw Error("cannot open the bundle {}", _path);
    }
}

std::vector<std::string> Bundle::Files() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> files;
    for (zip_int64_t i = 0; i < zip_get_num_entries(_archive.get(), 0); ++i) {
        if (const char* name = zip_get_name(_archive.get(), static_cast<zip_uint64_t>(i), 0))
            files.emplace_back(name);
    }
    return files;
}

std::string Bundle::Read(const std::string& file) const {
    // An archive handle is not for several threads at once. The lock also covers the error texts,
    // which `fail` is given from that same handle.
    const std::lock_guard lock(_mutex);
    const auto fail = [&](std::string_view reason) {
        return Error("cannot read {} from the bundle {}: {}", file, _path, reason);
    };
    // libzip takes a C string, which would end at a zero byte and name a shorter entry.
    if (file.find('\0') != std::string::npos)
        throw fail(TextOfError(ZIP_ER_NOENT));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(_archive.get(), file.c_str(), 0, &stat) != 0)
        throw fail(zip_strerror(_archive.get()));
    if (stat.size > MAX_ENTRY_SIZE)
        throw fail(fmt::format("it is said to hold more than {} MiB", MAX_ENTRY_SIZE >> 20));
    // Declared after the lock, so the entry is closed while the lock is still held.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
        zip_fopen_index(_archive.get(), stat.index, 0), zip_fclose);
    if (!entry)
        throw fail(zip_strerror(_archive.get()));
    const auto read = [&](char* to, size_t size) { return zip_fread(entry.get(), to, size); };
    std::string bytes;
    bytes.reserve(stat.size);
    // Stops at the stated size even when more data follows. For an empty entry the loop does not
    // run at all.
    if (!ReadAtMost(read, stat.size, bytes))
        throw fail(zip_file_strerror(entry.get()));
    // A byte past the size that the entry says it holds shows that its data runs on.
    char past;
    // Reaching the end is also what makes libzip compare the entry's checksum; a mismatch comes
    // back as a negative count.
    const zip_int64_t beyond = read(&past, 1);
    if (beyond < 0)
        throw fail(zip_file_strerror(entry.get()));
    // An entry said to hold 5 bytes fails here both when its data ends after 3 and when a sixth
    // follows.
    if (bytes.size() != stat.size || beyond > 0)
        throw fail(fmt::format("it is damaged: it is said to hold {} bytes", stat.size));
    return bytes;
}

} // namespace nox
