#pragma once

#include <string>
#include <string_view>

namespace nox {

/// The SHA-256 digest in lower-case hexadecimal. Any thread may call it.
std::string Sha256(std::string_view bytes);
/// The same for a file, of any size. Throws when it cannot be read.
std::string Sha256OfFile(const std::string& path);

} // namespace nox
