/*
 * Draws test images from letters and examines pictures pixel by pixel. PngOf fills a picture in
 * memory and encodes it, and JpegOf converts that PNG with SDL_image. The PrintTo functions stand
 * in namespace nox, outside `test`, because GoogleTest finds them through the namespace of the
 * type they print.
 */
#include "support/Pixels.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/render/Renderer.h"
#include "support/TempFolder.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include <map>

namespace nox::test {

Picture Screenshot() {
    return Renderer::Instance().Capture()->ReadPixels();
}

MATCHER_P(IsNearColor, wanted, "is about " + testing::PrintToString(wanted)) {
    constexpr int TOLERANCE = 3;
    // The largest difference of the four channels decides: 3 steps off in each still match, 4 in
    // one do not.
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= TOLERANCE;
}

testing::Matcher<ByteColor> IsColor(const std::string& color) {
    return IsNearColor(ByteColor::From(Color::Parse(color).value()));
}

std::string PngOf(const std::vector<std::string>& rows, int scale) {
    const std::map<char, ByteColor> palette = {{'r', {255, 0, 0}}, {'g', {0, 255, 0}}, {'b', {0, 0, 255}},
                                               {'w', {}},          {'k', {0, 0, 0}},   {'.', {0, 0, 0, 0}}};
    // The first row sets the width. A shorter row or an unknown letter makes `at` throw, and
    // letters past the width are dropped.
    Picture picture(static_cast<int>(rows.at(0).size()) * scale, static_cast<int>(rows.size()) * scale);
    for (int y = 0; y < picture.height; ++y) {
        // Picture rows count from the bottom, letters from the top: with 2 rows at scale 16, y = 0
        // reads row 31 / 16 = 1, the last.
        const std::string& row = rows[static_cast<size_t>((picture.height - 1 - y) / scale)];
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = palette.at(row.at(static_cast<size_t>(x / scale)));
    }
    return picture.EncodePng();
}

std::string JpegOf(const std::vector<std::string>& rows) {
    const std::string png = PngOf(rows, 16);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1), SDL_FreeSurface);
    const TempFolder folder;
    if (!surface || IMG_SaveJPG(surface.get(), (folder / "picture.jpg").c_str(), 100) != 0)
        throw Error("cannot write a JPEG file: {}", SDL_GetError());
    return ReadWholeFile(folder / "picture.jpg");
}

Rect InkOf(const Picture& picture) {
    std::optional<Rect> ink;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) == ByteColor{0, 0, 0})
                continue;
            const Rect pixel = Rect::Between({x, y}, {x + 1, y + 1});
            // The first pixel found is joined with itself, so the rectangle does not stretch to
            // the origin.
            ink = ink.value_or(pixel).Union(pixel);
        }
    }
    return ink.value_or(Rect());
}

} // namespace nox::test

namespace nox {

void PrintTo(ByteColor color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{}x{} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

} // namespace nox
