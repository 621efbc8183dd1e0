#pragma once

#include "engine/render/Texture.h"

#include <optional>

namespace nox {

/// A square white texture that is filled, row by row, with the coverage of glyphs.
class GlyphSheet : public Texture {
public:
    /// The clear pixels around each glyph, which keep filtering from reaching its neighbours.
    static constexpr int MARGIN = 1;

    explicit GlyphSheet(int side);

    /// Copies a bitmap whose rows run from the top down. Answers its place in pixels, margin included, or
    /// none when the sheet is full.
    std::optional<Rect> Add(const uint8_t* coverage, int width, int height, int pitch);

private:
    void Upload() override;
    void Update(bool isMinified) override;

    std::vector<uint8_t> _coverage;
    glm::ivec2 _next;
    int _rowHeight = 0;
    /// The lowest row of pixels that has changed since the last upload.
    std::optional<int> _firstChangedRow;
};

} // namespace nox
