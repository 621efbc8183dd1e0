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

/// What decoding an envelope builds: every field, or only what the game-server channel hands on to the
/// scripts. The others are checked as closely, but cost no memory, since a small frame can hold maps that
/// would take many times its size.
enum class Fields { All, Delivered };

class TarsInputStream;

/// Reads the field into `pairs`, or with `Delivered` only checks it.
void ReadPairs(TarsInputStream& is, TextPairs& pairs, int32_t tag, bool isRequire, Fields fields);

/// The fields of the frame that begins at `index`. Throws `ArgumentError` when there is no length word.
std::string_view FieldsOfFrame(std::string_view buffer, size_t index);

/// 0 when the status has no code that is a 32-bit number.
int32_t ResultCodeIn(const TextPairs& status);
std::string ResultDescIn(const TextPairs& status);

} // namespace nox
