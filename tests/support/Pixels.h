#pragma once

#include "engine/render/Picture.h"

#include <gmock/gmock.h>

namespace nox::test {

/// The running game's screen, drawn now.
Picture Screenshot();

/// Matches a pixel within a few steps of a colour such as "red" or "#FF000080".
testing::Matcher<ByteColor> IsColor(const std::string& color);

/// A PNG file drawn in letters, from the top row down: r, g, b, w for white, k for black, and "." for clear.
/// Each letter is a square of `scale` pixels.
std::string PngOf(const std::vector<std::string>& rows, int scale = 1);
/// `PngOf` as a JPEG file. Squares of 16 pixels keep the colours exact through the compression.
std::string JpegOf(const std::vector<std::string>& rows);

/// The smallest rectangle around the pixels that are not black.
Rect InkOf(const Picture& picture);

} // namespace nox::test

namespace nox {

void PrintTo(ByteColor color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

} // namespace nox
