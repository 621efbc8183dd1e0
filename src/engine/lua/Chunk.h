#pragma once

#include <string>
#include <string_view>

// Values as they are written into a chunk of Lua source.

namespace nox {

/// A string literal that gives Lua exactly `text`, whatever bytes it holds.
std::string ChunkText(std::string_view text);

/// The shortest literal that reads back as `number`, with a point whatever the locale.
std::string ChunkNumber(float number);

constexpr std::string_view ChunkBool(bool flag) {
    return flag ? "true" : "false";
}

} // namespace nox
