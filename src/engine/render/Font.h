#pragma once

#include "engine/render/GlyphSheet.h"

#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace nox {

/// A ".ttf", ".otf" or ".ttc" file. Its measures are in ems: times the font size, they are lengths.
/// Any thread may make one; the rest is for the main thread.
class Font : public Asset {
    NOX_CLASS(Font, Asset);

public:
    /// How many positions within a pixel a glyph is drawn for, which keeps the spacing of small text even.
    static constexpr int PHASES = 4;

    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    struct Style {
        float pixelSize = 0;
        bool isBold = false;
    };

    struct Bitmap {
        /// In pixels from the pen.
        Rect rect;
        Rect uvRect;
    };

    static AssetMaker Decode(AssetFile file);

    explicit Font(AssetFile file);

    float Ascent() const;
    float LineHeight() const;

    /// For a character that the font lacks, which is logged once, its replacement box.
    Glyph GlyphOf(char32_t character);
    float Kerning(Glyph left, Glyph right) const;

    /// The glyph on the sheet. When that is full a new one takes its place, and what was answered before
    /// holds for the old one only.
    Bitmap Rasterize(Glyph glyph, Style style, int phase);
    const std::shared_ptr<GlyphSheet>& Sheet();

private:
    Bitmap Draw(Glyph glyph, Style style, int phase);

    AssetFile _file;
    std::shared_ptr<FT_LibraryRec_> _library;
    /// The library's.
    FT_FaceRec_* _face = nullptr;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, Bitmap> _bitmaps;
    std::shared_ptr<GlyphSheet> _sheet;
};

/// The system's font, for text that names none.
class DefaultFont {
public:
    DefaultFont();
    explicit DefaultFont(const std::string& path);

    /// Null when it cannot be read, which is logged once.
    static Font* Get();

private:
    std::shared_ptr<Font> _font;
};

} // namespace nox
