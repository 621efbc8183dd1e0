#include "engine/render/TextLayout.h"

#include "engine/render/Geometry.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace nox {
namespace {

// A text that is given exactly the width it asked for must not wrap because of rounding.
constexpr float TOLERANCE = 1e-3f;
constexpr int BLANKS_PER_TAB = 4;

constexpr std::u32string_view NEVER_FIRST = U"，。、；：？！）》」』】”’…,.;:?!)";
constexpr std::u32string_view NEVER_LAST = U"（《「『【“‘(";

bool IsWide(char32_t code) {
    return code >= 0x2E80;
}

bool MayBreakBetween(const TextLayout::Character& before, const TextLayout::Character& after) {
    if (after.IsBlank() || NEVER_FIRST.find(after.code) != NEVER_FIRST.npos ||
        NEVER_LAST.find(before.code) != NEVER_LAST.npos)
        return false;
    return before.IsBlank() || before.code == '-' || IsWide(before.code) || IsWide(after.code);
}

} // namespace

bool TextLayout::Character::IsBlank() const {
    return code == ' ' || code == U'\u3000';
}

void TextLayout::Set(Font& font, std::string_view text, float maxWidth) {
    std::string mended;
    if (!utf8::is_valid(text.begin(), text.end())) {
        // The decoder throws at a sequence that the end cuts short, so one more byte follows it.
        const std::string padded = std::string(text) + '\0';
        utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(mended));
        text = mended;
    }
    _characters.clear();
    _lines.assign(1, {});
    for (auto next = text.begin(); next != text.end();) {
        const char32_t code = utf8::unchecked::next(next);
        if (code == '\n') {
            _lines.push_back({_characters.size()});
        } else if (code == '\t') {
            for (int i = 0; i < BLANKS_PER_TAB; ++i)
                Append(font, ' ', maxWidth);
        } else if (code >= ' ') {
            Append(font, code, maxWidth);
        }
    }
    // What a much longer text took goes back.
    TrimExcess(_characters);
    TrimExcess(_lines);
}

float TextLayout::Width() const {
    return _lines.empty() ? 0 : std::ranges::max(_lines, {}, &Line::width).width;
}

void TextLayout::Append(Font& font, char32_t code, float maxWidth) {
    Line& line = _lines.back();
    Character character{code, font.GlyphOf(code), line.width};
    if (line.count > 0)
        character.x += font.Kerning(_characters.back().glyph, character.glyph);
    _characters.push_back(character);
    ++line.count;
    line.width = EndOf(_characters.size() - 1);
    if (line.width > maxWidth + TOLERANCE && line.count > 1 && !character.IsBlank())
        Wrap();
}

/// Moves the last character to a new line, with as much of its word as may go along.
void TextLayout::Wrap() {
    Line& line = _lines.back();
    const size_t last = _characters.size() - 1;
    size_t start = last;
    while (start > line.first && !MayBreakBetween(_characters[start - 1], _characters[start]))
        --start;
    if (start == line.first)
        start = last;

    line.count = start - line.first;
    while (line.count > 1 && _characters[line.first + line.count - 1].IsBlank())
        --line.count;
    line.width = EndOf(line.first + line.count - 1);

    const float shift = _characters[start].x;
    for (Character& character : std::span(_characters).subspan(start))
        character.x -= shift;
    _lines.push_back({start, _characters.size() - start, EndOf(last)});
}

} // namespace nox
