#pragma once

#include "engine/base/Color.h"
#include "engine/base/Maths.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nox {

/// A colour in eight bits a channel.
struct ByteColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// Each channel is held between 0 and 1, and a half rounds to the even neighbour.
    static ByteColor From(Color color);
    Color ToColor() const;

    bool operator==(const ByteColor&) const = default;
};

/// Pixels in memory, in rows from the bottom up. Any thread may use one.
struct Picture {
    static constexpr int MAX_SIDE = 8192;

    /// Reads a PNG or JPEG file. The `Error` for anything else begins with `source`.
    static Picture Decode(std::string_view bytes, std::string_view source);
    /// Throws unless both sides are from 1 to `MAX_SIDE`.
    static void RequireSize(int width, int height);

    Picture() = default;
    Picture(int pictureWidth, int pictureHeight, ByteColor fill = {});

    ByteColor& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    ByteColor At(int x, int y) const { return pixels[IndexOf(x, y)]; }

    /// What lies outside this picture comes out clear.
    Picture Cropped(const Rect& area) const;
    void MakeOpaque();
    /// An opaque picture is written without an alpha channel.
    std::string EncodePng() const;

    int width = 0;
    int height = 0;
    std::vector<ByteColor> pixels;

private:
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y * width + x); }
};

} // namespace nox
