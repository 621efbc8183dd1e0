#pragma once

#include "engine/render/Font.h"

#include <span>

namespace nox {

/// A text broken into lines, in ems. It does not depend on the size at which the text is drawn.
class TextLayout {
public:
    struct Character {
        char32_t code;
        Font::Glyph glyph;
        /// From the start of its line.
        float x;

        /// A blank has no quad.
        bool IsBlank() const;
    };

    struct Line {
        size_t first = 0;
        size_t count = 0;
        /// Without the blanks at which it was wrapped.
        float width = 0;
    };

    /// Breaks at line feeds, and where a line would grow wider than `maxWidth`: at a blank or beside a
    /// Chinese character if it can, and otherwise anywhere. Bytes that are not UTF-8 show as U+FFFD.
    void Set(Font& font, std::string_view text, float maxWidth);

    /// An empty text has one empty line.
    const std::vector<Line>& Lines() const { return _lines; }
    std::span<const Character> CharactersOf(const Line& line) const {
        return std::span(_characters).subspan(line.first, line.count);
    }
    float Width() const;

private:
    void Append(Font& font, char32_t code, float maxWidth);
    void Wrap();
    float EndOf(size_t index) const { return _characters[index].x + _characters[index].glyph.advance; }

    std::vector<Character> _characters;
    std::vector<Line> _lines;
};

} // namespace nox
