#pragma once

#include "net/tars/TarsMap.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the request and the response envelope have in common. A frame is a length word that counts itself,
// followed by the fields of one envelope.

namespace nox {

constexpr size_t LENGTH_WORD_SIZE = 4;

/// The `context` or the `status` of an envelope.
using TextPairs = TarsMap<std::string, std::string>;

/// The fields of the frame that begins at `index`. Throws `ArgumentError` when there is no length word.
std::string_view FieldsOfFrame(std::string_view buffer, size_t index);

/// 0 when the status has no code that is a 32-bit number.
int32_t ResultCodeIn(const TextPairs& status);
std::string ResultDescIn(const TextPairs& status);

} // namespace nox
