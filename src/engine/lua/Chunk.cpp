/*
 * Spells strings and floats as Lua source, each result being a complete expression.
 */
#include "engine/lua/Chunk.h"

#include <fmt/core.h>

#include <cmath>

namespace nox {

// Control bytes take three digits so that a following digit stays apart: byte 1 before '2' gives
// \0012, where \12 would be byte 12.
std::string ChunkText(std::string_view text) {
    std::string literal = "'";
    for (const char character : text) {
        // Where `char` is signed, bytes from 128 up would otherwise compare below 32.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\\' || character == '\'' || character == '"')
            literal.append({'\\', character});
        else if (character == '\n')
            literal += "\\n";
        else if (character == '\r')
            literal += "\\r";
        else if (byte < 32 || byte == 127)
            literal += fmt::format("\\{:03}", byte);
        else
            literal += character;
    }
    return literal + '\'';
}

std::string ChunkNumber(float number) {
    // Lua has no literal for NaN or infinity; parentheses keep the division whole inside a larger
    // expression.
    if (std::isnan(number))
        return "(0/0)";
    if (std::isinf(number))
        return number > 0 ? "(1/0)" : "(-1/0)";
    return fmt::format("{}", number);
}

} // namespace nox
