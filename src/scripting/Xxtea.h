#pragma once

#include <optional>
#include <string>
#include <string_view>

// XXTEA over a whole message: the bytes, zero-padded to little-endian words, then a word with their number.
// The key is cut or zero-padded to 16 bytes.

namespace nox {

std::string XxteaEncipher(std::string_view plain, std::string_view key);

/// None when the length word does not fit the data, as with a wrong key or damaged bytes.
std::optional<std::string> XxteaDecipher(std::string_view data, std::string_view key);

} // namespace nox
