#pragma once

#include <string>
#include <string_view>

// Encodings and ciphers over bytes. Any thread may call them.

namespace nox {

/// Standard, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Skips blanks, tabs and line breaks. Throws for anything else that is not standard, padded Base64.
std::string FromBase64(std::string_view text);

/// AES-CBC with PKCS#7 padding. Throws unless the key has 16, 24 or 32 bytes and the IV 16.
std::string AesEncipher(std::string_view plain, std::string_view key, std::string_view iv);

} // namespace nox
