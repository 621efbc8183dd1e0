/*
 * Turns PNG and JPEG bytes into RGBA pixels, and pixels back into PNG bytes, through SDL_image.
 * Decoding goes by the content: it tells the format, reads the declared size from the header, and
 * only then has SDL decode the pixels. A surface's rows run from the top down and a picture's from
 * the bottom up, so both directions copy row by row through `RowOf`. Owning pointers hold the SDL
 * objects, so an error thrown half way still frees them.
 */
#include "engine/render/Picture.h"

#include "engine/base/Error.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace nox {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

void StartCodecs() {
    // A local static is initialised once, even when several threads arrive together.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// A null surface passes through as null, so a caller can chain steps and check once at the end.
Surface Convert(const Surface& surface, SDL_PixelFormatEnum format) {
    return {surface ? SDL_ConvertSurfaceFormat(surface.get(), format, 0) : nullptr, SDL_FreeSurface};
}

/// A surface's rows run from the top down.
void* RowOf(const SDL_Surface& surface, int y) {
    // In a surface 4 rows high, y = 0 is its row 3. The step is the pitch, since a row may be
    // padded.
    return static_cast<char*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

// The stream can only be written and closed, and `bytes` must outlive it.
Stream AppendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// The caller checks the bounds. The bytes 01 00 give 256; without the cast, a signed char from
// 0x80 up would spread its sign over the higher bits.
uint32_t BigEndianAt(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = at; i < at + size; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

/// The longer side that a PNG's header declares; 0 when there is no whole header.
uint32_t LongerSideOfPng(std::string_view bytes) {
    // Eight bytes of signature, four of length and four of type come first; then width and height
    // take four each, so 24 bytes are needed.
    constexpr size_t WIDTH_AT = 16;
    if (bytes.size() < WIDTH_AT + 8 || bytes.substr(12, 4) != "IHDR")
        return 0;
    return std::max(BigEndianAt(bytes, WIDTH_AT, 4), BigEndianAt(bytes, WIDTH_AT + 4, 4));
}

/// The longer side of a JPEG's frame header, which comes before its first scan; 0 when there is none.
uint32_t LongerSideOfJpeg(std::string_view bytes) {
    // C4, C8 and CC lie in the range of the frame markers but carry no picture size.
    const auto isFrame = [](uint8_t marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    for (size_t at = 2; at + 4 <= bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF;) {
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        // A fill byte is skipped alone; the other markers here are two bytes with no length after
        // them.
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += marker == 0xFF ? 1 : 2;
        } else if (marker == 0xD9 || marker == 0xDA) {
            break;
        } else if (!isFrame(marker)) {
            // The length counts its own two bytes but not the marker's: a segment of length 16
            // moves `at` by 18.
            at += 2 + BigEndianAt(bytes, at + 2, 2);
        } else if (at + 9 <= bytes.size()) {
            // Marker, length and one byte of precision come before the height, and the width
            // follows it.
            return std::max(BigEndianAt(bytes, at + 5, 2), BigEndianAt(bytes, at + 7, 2));
        } else {
            break;
        }
    }
    return 0;
}

} // namespace

ByteColor ByteColor::From(Color color) {
    const auto toByte = [](float channel) {
        // 0.5 becomes 127.5, which rounds to 128.
        return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255));
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color ByteColor::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Picture Picture::Decode(std::string_view bytes, std::string_view source) {
    StartCodecs();
    // For empty input SDL gives no stream, which ends in the "not a PNG or JPEG" error.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), Truncate(static_cast<double>(bytes.size()))),
                        SDL_RWclose);
    const bool isPng = stream && IMG_isPNG(stream.get());
    if (!isPng && !(stream && IMG_isJPG(stream.get())))
        throw Error("{}: not a PNG or JPEG picture", source);
    // Read from the header, so that a picture too large is refused before room is made for its pixels.
    const int64_t declared = isPng ? LongerSideOfPng(bytes) : LongerSideOfJpeg(bytes);
    // Such a picture was once refused as damaged, when its pixels did not follow; logs and tools know it so.
    if (declared > MAX_SIDE)
        throw Error("{}: the picture is damaged (a picture may have {} pixels a side at most)", source,
                    MAX_SIDE);
    // The 0 leaves closing the stream to `stream`.
    const Surface decoded(IMG_Load_RW(stream.get(), 0), SDL_FreeSurface);
    // The header readers answer 0 when they find no size, so the decoded surface is measured too.
    if (decoded && std::max(decoded->w, decoded->h) > MAX_SIDE)
        throw Error("{}: a picture may have {} pixels a side at most", source, MAX_SIDE);
    const Surface surface = Convert(decoded, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw Error("{}: the picture is damaged ({})", source, SDL_GetError());

    Picture picture(surface->w, surface->h);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(static_cast<const ByteColor*>(RowOf(*surface, y)), picture.width, &picture.At(0, y));
    return picture;
}

void Picture::RequireSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE)
        throw ArgumentError("a picture has from 1 to {} pixels a side, not {}x{}", MAX_SIDE, width, height);
}

Picture::Picture(int pictureWidth, int pictureHeight, ByteColor fill)
    : width(pictureWidth), height(pictureHeight) {
    RequireSize(width, height);
    // The index just past the last row is the number of pixels. `MAX_SIDE` keeps it at 67,108,864
    // at most, which fits an int.
    pixels.assign(IndexOf(0, height), fill);
}

Picture Picture::Cropped(const Rect& area) const {
    Picture part(Truncate(area.width), Truncate(area.height), {0, 0, 0, 0});
    // A position beyond `MAX_SIDE` overlaps nothing anyway, and the clamp keeps the sums below
    // from overflowing.
    const int left = std::clamp(Truncate(area.x), -MAX_SIDE, MAX_SIDE);
    const int bottom = std::clamp(Truncate(area.y), -MAX_SIDE, MAX_SIDE);
    for (int y = std::max(bottom, 0); y < std::min(bottom + part.height, height); ++y) {
        // With `left` = -2 and a part 5 wide, columns 0 to 2 of the picture land in columns 2 to
        // 4.
        for (int x = std::max(left, 0); x < std::min(left + part.width, width); ++x)
            part.At(x - left, y - bottom) = At(x, y);
    }
    return part;
}

// The colour under a clear pixel stays as it was, and so becomes visible.
void Picture::MakeOpaque() {
    for (ByteColor& pixel : pixels)
        pixel.a = 255;
}

std::string Picture::EncodePng() const {
    StartCodecs();
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface);
    for (int y = 0; surface && y < height; ++y)
        std::copy_n(&pixels[IndexOf(0, y)], width, static_cast<ByteColor*>(RowOf(*surface, y)));
    if (std::ranges::all_of(pixels, [](ByteColor pixel) { return pixel.a == 255; }))
        surface = Convert(surface, SDL_PIXELFORMAT_RGB24);
    std::string bytes;
    if (!surface || IMG_SavePNG_RW(surface.get(), AppendingTo(bytes).get(), 0) != 0)
        throw Error("cannot encode the picture: {}", SDL_GetError());
    return bytes;
}

} // namespace nox
