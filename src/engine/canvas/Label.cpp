/*
 * Measures a text and turns it into glyph quads. The text is laid out in multiples of the font
 * size, so measuring works in canvas units and does not depend on the screen's density; density
 * matters only when the mesh is built and glyphs are rasterized. Preferred sizes are cached until
 * something that affects them changes. Building the mesh stores the density, the layout and the
 * glyph sheet first, because AddGlyphs and later calls read them.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/Canvas.h"
#include "engine/reflect/ClassBuilder.h"

#include <algorithm>

namespace nox {
namespace {

// Larger text is drawn from glyphs of this size.
constexpr float MAX_PIXEL_SIZE = 256;
// Each attempt adds all the quads anew; when the last one fails too, the build throws.
constexpr int MAX_ATTEMPTS = 4;

} // namespace

NOX_DESCRIBE(Label, "Engine.Label") {
    c.About("Shows a text in one font, size and colour.");
    c.Field("text", &Label::GetText, &Label::SetText).About("The text, in UTF-8; line feeds break lines.");
    // Fields that SizeOf reads go through OnSizingChanged, which drops the cached sizes. Bold,
    // alignment and truncation do not enter the measurement, so they only rebuild the mesh.
    c.WatchedField("font", &Label::_font, &Label::OnSizingChanged).About("The font; nil means the system's.");
    c.WatchedField("fontSize", &Label::_fontSize, &Label::OnSizingChanged)
        .About("The size of the font, in units of the canvas.");
    c.WatchedField("isBold", &Label::_isBold, &Label::MarkMeshDirty).About("Whether the text is drawn bold.");
    c.WatchedField("alignment", &Label::_alignment, &Label::MarkMeshDirty)
        .About("Where the lines sit in the rectangle, an Alignment.");
    c.WatchedField("lineSpacing", &Label::_lineSpacing, &Label::OnSizingChanged)
        .About("The distance between lines, as a multiple of the font's line height.");
    c.WatchedField("wraps", &Label::_wraps, &Label::OnSizingChanged)
        .About("Whether lines that are wider than the rectangle break at its width.");
    c.WatchedField("truncates", &Label::_truncates, &Label::MarkMeshDirty)
        .About("Whether the lines after the first that do not fit the rectangle are left out.");
    c.ReadOnly("preferredWidth", &Label::PreferredWidth)
        .About("The width of the text on one line per line feed.");
    c.ReadOnly("preferredHeight", &Label::PreferredHeight)
        .About("The height of the text at the rectangle's width.");
    c.Method("MeasureText(text)", &Label::MeasureText)
        .About("The width and height that a text would take in this label's style, broken at its line feeds "
               "only.");
}

void Label::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    OnSizingChanged();
}

float Label::PreferredWidth() const {
    if (!_preferredWidth)
        _preferredWidth = MeasureText(_text).x;
    return *_preferredWidth;
}

float Label::PreferredHeight() const {
    const float wrapWidth = WrapWidth();
    // The height depends on the wrap width, so a rectangle that goes from 100 to 80 wide is
    // measured again. Without wrapping the width is infinite and compares equal, so the cached
    // height serves at any width.
    if (!_preferredHeight || _preferredHeight->first != wrapWidth)
        _preferredHeight.emplace(wrapWidth, SizeOf(_text, wrapWidth).y);
    return _preferredHeight->second;
}

float Label::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    // The cap keeps glyphs within MAX_PIXEL_SIZE: at font size 200 on a canvas of 2 pixels per
    // unit, the result is 256 / 200 = 1.28, and the quads are scaled up from there.
    return std::min(canvas ? canvas->PixelsPerUnit() : 1, MAX_PIXEL_SIZE / _fontSize);
}

float Label::HeightOf(const Font& font, size_t lineCount) const {
    // The spacing applies between lines, and one line takes a full line height whatever the
    // spacing. With a line height of 1.2, size 20, 3 lines and spacing 1.5, that is 1.2 * 20 * (1
    // + 2 * 1.5) = 96. The count must be at least 1, because the subtraction is unsigned.
    return font.LineHeight() * _fontSize * (1 + static_cast<float>(lineCount - 1) * _lineSpacing);
}

Vector2 Label::SizeOf(std::string_view text, float maxWidth) const {
    Font* font = FindFont();
    if (!font || !(_fontSize > 0))
        return {};
    TextLayout layout;
    layout.Set(*font, text, maxWidth / _fontSize);
    return {layout.Width() * _fontSize, HeightOf(*font, layout.Lines().size())};
}

void Label::OnSizingChanged() {
    _preferredWidth.reset();
    _preferredHeight.reset();
    MarkMeshAndLayoutDirty();
}

void Label::OnAncestorsChanged() {
    // A new density changes the glyph bitmaps but not the measured sizes, so the layout need not
    // run again.
    if (PixelsPerUnit() != _builtPixelsPerUnit)
        MarkMeshDirty();
}

void Label::OnPopulateMesh(Geometry& mesh) {
    Font* font = FindFont();
    if (!font || !(_fontSize > 0))
        return;
    // Must be set before AddGlyphs, which takes its scale from here.
    _builtPixelsPerUnit = PixelsPerUnit();
    _layout.Set(*font, _text, WrapWidth() / _fontSize);
    // A sheet that fills up is replaced, and the glyphs must all be on one.
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        // Rasterizing may replace the font's sheet, so the one noted before the glyphs is compared
        // with the one in use after them. If they differ, the quads may point into two sheets, and
        // the mesh is cleared for another attempt.
        _sheet = font->Sheet();
        AddGlyphs(mesh, *font);
        if (_sheet == font->Sheet())
            return;
        mesh.Clear();
    }
    throw Error("the text of {} has too many glyphs for its size", GetSceneObject().Path());
}

void Label::AddGlyphs(Geometry& mesh, Font& font) const {
    const Rect& rect = GetRect();
    std::span lines(_layout.Lines());
    // Drops lines from the end until the rest fit, but keeps the first. The tolerance stops
    // rounding from costing a line in a rectangle that is exactly as high as its text.
    while (_truncates && lines.size() > 1 && HeightOf(font, lines.size()) > rect.height + 0.01f)
        lines = lines.first(lines.size() - 1);

    size_t count = 0;
    for (const TextLayout::Line& line : lines)
        count += static_cast<size_t>(
            std::ranges::count_if(_layout.CharactersOf(line), [](const auto& c) { return !c.IsBlank(); }));
    mesh.vertices.reserve(4 * count);
    mesh.indices.reserve(6 * count);

    const float scale = _builtPixelsPerUnit;
    const Font::Style style{_fontSize * scale, _isBold};
    const ByteColor color = ByteColor::From(GetColor());
    const Vector2 shares = SharesOf(_alignment);
    // With y pointing up, this goes down from the top edge by the alignment's share of the free
    // height, then by the ascent. For a height of 100, a text of 40 and a share of 0.5, the text
    // begins 30 below the top.
    float baseline =
        rect.Max().y - (rect.height - HeightOf(font, lines.size())) * shares.y - font.Ascent() * _fontSize;
    for (const TextLayout::Line& line : lines) {
        const float left = rect.x + (rect.width - line.width * _fontSize) * shares.x;
        for (const TextLayout::Character& character : _layout.CharactersOf(line)) {
            if (character.IsBlank())
                continue;
            // Wide characters are many, and their spacing shows no unevenness: one bitmap does for each.
            const float phases = character.glyph.advance < 1 ? Font::PHASES : 1;
            // Positions snap to fractions of a pixel, so that a few bitmaps per glyph suffice. If
            // PHASES were 4, x = 10.3 would become 10.25: the pen goes to pixel 10 and the bitmap
            // is the one for phase 1. A wide character would go to 10 with phase 0.
            const float x = std::round((left + character.x * _fontSize) * scale * phases) / phases;
            const Vector2 pen(std::floor(x), std::round(baseline * scale));
            const Font::Bitmap bitmap =
                font.Rasterize(character.glyph, style, Truncate((x - pen.x) * Font::PHASES));
            // From the top left.
            mesh.AddQuad(Rect::Between((pen + bitmap.rect.Min()) / scale, (pen + bitmap.rect.Max()) / scale),
                         bitmap.uvRect, color, 1);
        }
        baseline -= font.LineHeight() * _fontSize * _lineSpacing;
    }
}

} // namespace nox
