#pragma once

#include <string>
#include <string_view>

// Digests, in lower-case hexadecimal. A file may be of any size, and one that cannot be read throws.
// Any thread may call these.

namespace nox {

std::string Sha256(std::string_view bytes);
std::string Sha256OfFile(const std::string& path);

std::string Md5Of(std::string_view bytes);
std::string Md5OfFile(const std::string& path);

} // namespace nox
