/*
 * Turns colour text into channel values. Parse sends "#" notation straight to ParseDigits, and
 * looks a name up in a table whose entries are themselves in "#" notation.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace nox {
namespace {

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"aqua", "#00FFFF"},    {"black", "#000000"},    {"blue", "#0000FF"},      {"brown", "#A52A2A"},
    {"cyan", "#00FFFF"},    {"darkblue", "#00008B"}, {"fuchsia", "#FF00FF"},   {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},
    {"magenta", "#FF00FF"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#FFA500"},  {"purple", "#800080"},   {"red", "#FF0000"},       {"silver", "#C0C0C0"},
    {"teal", "#008080"},    {"white", "#FFFFFF"},    {"yellow", "#FFFF00"},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const size_t width = digits.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // The whole channel must be read: "1G" stops after the "1" and is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        // Dividing by the largest value of the width makes short and long forms agree: "8" gives
        // 8/15 and "88" gives 136/255, both about 0.533.
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        return ParseDigits(text.substr(1));
    // Only the given text is lowered, so names in the table must be lower-case. The unsigned
    // parameter keeps bytes above 127 valid for `tolower`.
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    for (const auto& [name, notation] : NAMED_COLORS) {
        if (std::ranges::equal(text, name, {}, lower))
            return Parse(notation);
    }
    return std::nullopt;
}

} // namespace nox
