#include "engine/content/Bundle.h"

#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/reflect/ClassBuilder.h"

#include <zip.h>

#include <array>

namespace nox {
namespace {

// Midnight on 1 January 1980, the first moment that the format can express.
constexpr zip_uint16_t FIXED_TIME = 0;
constexpr zip_uint16_t FIXED_DATE = (1 << 5) | 1;
constexpr zip_uint32_t FIXED_MODE = 0100644u << 16;

std::string TextOfError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

/// Reads until `read` answers 0; none when it fails. The size that an archive announces is not trusted.
std::optional<std::string> ReadToEnd(const auto& read) {
    std::string bytes;
    std::array<char, 65536> block;
    while (const zip_int64_t count = read(block.data(), block.size())) {
        if (count < 0)
            return std::nullopt;
        bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

void AddFile(zip* archive, const std::string& path, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = source ? zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        zip_source_free(source);
        throw Error("cannot pack {}: {}", path, zip_strerror(archive));
    }
    const auto index = static_cast<zip_uint64_t>(added);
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
    std::unique_ptr<zip, void (*)(zip*)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    if (!archive)
        throw std::bad_alloc();
    // The archive has taken the buffer over, and it is still needed afterwards.
    zip_source_keep(buffer.get());
    for (const auto& [path, bytes] : files)
        AddFile(archive.get(), path, bytes);
    if (zip_close(archive.get()) != 0)
        throw Error("cannot pack a bundle: {}", zip_strerror(archive.get()));
    std::ignore = archive.release();

    zip_source_open(buffer.get());
    return ReadToEnd([&](char* to, size_t size) { return zip_source_read(buffer.get(), to, size); }).value();
}

Bundle::Bundle(std::string path) : _path(std::move(path)), _archive(nullptr, zip_discard) {
    int code = 0;
    _archive.reset(zip_open(FilePath(_path).c_str(), ZIP_RDONLY, &code));
    if (!_archive)
        throw Error("cannot open the bundle {}: {}", _path, TextOfError(code));
}

Bundle::Bundle(std::string path, std::string bytes)
    : _path(std::move(path)), _bytes(std::move(bytes)), _archive(nullptr, zip_discard) {
    zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, nullptr);
    _archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!_archive) {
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
    const std::lock_guard lock(_mutex);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(_archive.get(), file.c_str(), 0),
                                                                  zip_fclose);
    if (!entry)
        throw Error("cannot read {} from the bundle {}: {}", file, _path, zip_strerror(_archive.get()));
    auto bytes = ReadToEnd([&](char* to, size_t size) { return zip_fread(entry.get(), to, size); });
    if (!bytes)
        throw Error("cannot read {} from the bundle {}: {}", file, _path, zip_file_strerror(entry.get()));
    return std::move(*bytes);
}

} // namespace nox
