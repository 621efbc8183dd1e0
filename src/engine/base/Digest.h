#pragma once

#include <string>
#include <string_view>

namespace nox {

/// The SHA-256 digest in lower-case hexadecimal. Any thread may call it.
std::string Sha256(std::string_view bytes);

} // namespace nox
