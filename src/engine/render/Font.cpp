/*
 * Reads a scalable font with FreeType, measures it in ems and draws its glyphs onto a shared
 * sheet. Text is laid out with GlyphOf and Kerning, which do not depend on the size; Rasterize
 * then looks for a finished bitmap and calls Draw when there is none. Draw may replace the sheet
 * and empty the bitmap cache, so places on the sheet must be used with the sheet they came from.
 */
#include "engine/render/Font.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/reflect/ClassBuilder.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace nox {
namespace {

constexpr int FIRST_SHEET_SIDE = 1024;
constexpr int MAX_SHEET_SIDE = 4096;
/// FreeType counts in 64ths of a pixel.
constexpr int PIXEL = 64;
constexpr float BOLD_STROKE = 0.035f;

} // namespace

NOX_DESCRIBE(Font, "Engine.Font") {
    c.About("A .ttf, .otf or .ttc file, for labels.");
}

AssetMaker Font::Decode(AssetFile file) {
    // The font is parsed here, on the calling thread; the maker just hands out the finished one.
    return [font = std::make_shared<Font>(std::move(file))](const AssetSource&) { return font; };
}

Font::Font(AssetFile file) : _file(std::move(file)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw Error("{}: FreeType does not start", _file.path);
    _library.reset(library, FT_Done_FreeType);
    // FreeType reads from these bytes for as long as the face lives and does not copy them.
    // Members are destroyed in reverse order, so _file must stay declared before _library, whose
    // end also frees the face.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_file.bytes.data());
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(_file.bytes.size()), 0, &_face) != 0 ||
        !FT_IS_SCALABLE(_face))
        throw Error("{}: not a scalable font", _file.path);
}

float Font::Ascent() const {
    return static_cast<float>(_face->ascender) / _face->units_per_EM;
}

float Font::LineHeight() const {
    // The descender is normally negative, so subtracting adds it: 1900 and -500 in an em of 2048
    // give about 1.17.
    return static_cast<float>(_face->ascender - _face->descender) / _face->units_per_EM;
}

Font::Glyph Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(_face, character);
        // A missing glyph is cached like the others, which keeps the warning to one for each
        // character.
        if (glyph.index == 0)
            Log::Warning("{} has no glyph for U+{:04X}", _file.path, static_cast<uint32_t>(character));
        FT_Fixed advance = 0;
        FT_Get_Advance(_face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = static_cast<float>(advance) / _face->units_per_EM;
    }
    return glyph;
}

float Font::Kerning(Glyph left, Glyph right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(_face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / _face->units_per_EM;
}

Font::Bitmap Font::Rasterize(Glyph glyph, Style style, int phase) {
    const auto size = static_cast<uint64_t>(Truncate(style.pixelSize * PIXEL));
    // The index is in the upper 32 bits, the size in 64ths of a pixel starts at bit 8, and the low
    // byte holds phase and weight: phase 3 in bold is 7.
    const uint64_t key =
        (uint64_t{glyph.index} << 32 | size << 8) + static_cast<uint64_t>(phase * 2 + style.isBold);
    if (const auto found = _bitmaps.find(key); found != _bitmaps.end())
        return found->second;
    // Draw comes before the insertion because it may clear the cache. An empty result is stored
    // too, so a glyph that failed is not tried again until the next clearing.
    const Bitmap bitmap = Draw(glyph, style, phase);
    _bitmaps.emplace(key, bitmap);
    return bitmap;
}

Font::Bitmap Font::Draw(Glyph glyph, Style style, int phase) {
    // Light hinting moves outlines up and down only, so that the measures hold at every size.
    if (FT_Set_Char_Size(_face, 0, Truncate(style.pixelSize * PIXEL), 0, 0) != 0 ||
        FT_Load_Glyph(_face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_GlyphSlot slot = _face->glyph;
    if (style.isBold) {
        const int stroke = Truncate(style.pixelSize * BOLD_STROKE * PIXEL);
        FT_Outline_EmboldenXY(&slot->outline, stroke, stroke / 2);
    }
    // Each phase moves the outline right by 16 of 64 parts, a quarter of a pixel; phase 3 is 0.75.
    FT_Outline_Translate(&slot->outline, phase * PIXEL / PHASES, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    const auto add = [&] { return Sheet()->Add(slot->bitmap.buffer, size.x, size.y, slot->bitmap.pitch); };
    std::optional<Rect> place = add();
    if (!place) {
        // Sides go from 1024 to 2048 to 4096 and then stay there, with an empty sheet each time.
        // Cached bitmaps must go, since their uvs belong to the old sheet. The glyph is then added
        // again, and still finds no place if it is larger than the whole sheet.
        _sheet = std::make_shared<GlyphSheet>(std::min(_sheet->Width() * 2, MAX_SHEET_SIDE));
        _bitmaps.clear();
        place = add();
    }
    if (!place)
        return {};
    // bitmap_top is the height of the top row above the baseline, so 10 with 12 rows puts the
    // bottom at -2, and at -3 with the margin. The margin is in the uvs as well, which keeps
    // pixels and texels one to one.
    const Vector2 corner = glm::ivec2(slot->bitmap_left, slot->bitmap_top - size.y) - GlyphSheet::MARGIN;
    return {Rect::Between(corner, corner + place->Size()),
            Rect::Between(place->Min() / _sheet->Size(), place->Max() / _sheet->Size())};
}

const std::shared_ptr<GlyphSheet>& Font::Sheet() {
    if (!_sheet)
        _sheet = std::make_shared<GlyphSheet>(FIRST_SHEET_SIDE);
    return _sheet;
}

DefaultFont::DefaultFont() : DefaultFont(NOX_DEFAULT_FONT) {}

DefaultFont::DefaultFont(const std::string& path) {
    // A font that cannot be read leaves _font null instead of failing the service, so callers of
    // Get must expect null.
    try {
        _font = std::make_shared<Font>(AssetFile{path, ReadWholeFile(path)});
    } catch (const Error& error) {
        Log::Error("text without a font of its own is not drawn: {}", error.what());
    }
}

Font* DefaultFont::Get() {
    return Service<DefaultFont>()._font.get();
}

} // namespace nox
