/*
 * Packs glyph bitmaps from left to right in rows that stack upwards, in a copy in memory. Upload
 * sends the whole copy to the texture and Update the rows touched since, so Add itself makes no
 * graphics call.
 */
#include "engine/render/GlyphSheet.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace nox {

GlyphSheet::GlyphSheet(int side) : Texture(side, side), _coverage(static_cast<size_t>(side * side)) {}

std::optional<Rect> GlyphSheet::Add(const uint8_t* coverage, int width, int height, int pitch) {
    const glm::ivec2 size = glm::ivec2(width, height) + 2 * MARGIN;
    // On a sheet 1024 wide, a glyph of 30 at x = 1000 needs 32 with margins and opens a new row
    // above the tallest of this one.
    if (_next.x + size.x > Width())
        _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    if (size.x > Width() || _next.y + size.y > Height())
        return std::nullopt;

    for (int row = 0; row < height; ++row) {
        // Turns the bitmap over, because texture rows start at the bottom.
        const int y = _next.y + MARGIN + height - 1 - row;
        std::copy_n(coverage + row * pitch, width, _coverage.begin() + y * Width() + _next.x + MARGIN);
    }
    const Rect place = Rect::Between(_next, _next + size);
    // Rows are filled upwards, so the first change since an upload is also the lowest.
    _firstChangedRow = _firstChangedRow.value_or(_next.y);
    _next.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return place;
}

void GlyphSheet::Upload() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width(), Height(), 0, GL_RED, GL_UNSIGNED_BYTE, _coverage.data());
    // The single channel is read as alpha, with red, green and blue fixed at 1.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    _firstChangedRow.reset();
}

void GlyphSheet::Update(bool /*isMinified*/) {
    if (const std::optional<int> first = std::exchange(_firstChangedRow, std::nullopt))
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, *first, Width(), _next.y + _rowHeight - *first, GL_RED,
                        GL_UNSIGNED_BYTE, _coverage.data() + *first * Width());
}

} // namespace nox
