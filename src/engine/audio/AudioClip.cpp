#include "engine/audio/AudioClip.h"

#include "engine/reflect/ClassBuilder.h"

#include <array>

// The mixer reads nothing without a device, so the length comes from the headers of the frames.

namespace nox {
namespace {

struct Frame {
    size_t size;
    double seconds;
};

unsigned ByteAt(std::string_view bytes, size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

/// The bytes of the ID3v2 tag in front, which may hold a picture; 0 when there is none.
size_t TagSize(std::string_view bytes) {
    constexpr size_t HEADER_SIZE = 10;
    if (bytes.size() < HEADER_SIZE || !bytes.starts_with("ID3"))
        return 0;
    size_t size = 0;
    for (size_t i = 6; i < HEADER_SIZE; ++i)
        size = size << 7 | (ByteAt(bytes, i) & 0x7F);
    return HEADER_SIZE + size;
}

/// The whole Layer III frame that `bytes` begin with, if they do.
std::optional<Frame> LeadingFrame(std::string_view bytes) {
    using Rates = std::array<unsigned, 16>;
    constexpr Rates MPEG1_KILOBITS = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr Rates MPEG2_KILOBITS = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    // By version: 2.5, none, 2 and 1.
    constexpr unsigned HERTZ[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};

    if (bytes.size() < 4 || ByteAt(bytes, 0) != 0xFF || (ByteAt(bytes, 1) & 0xE6) != 0xE2)
        return std::nullopt;
    const unsigned version = ByteAt(bytes, 1) >> 3 & 3;
    const bool isMpeg1 = version == 3;
    const unsigned kilobits = (isMpeg1 ? MPEG1_KILOBITS : MPEG2_KILOBITS)[ByteAt(bytes, 2) >> 4];
    const unsigned hertz = HERTZ[version][ByteAt(bytes, 2) >> 2 & 3];
    if (kilobits == 0 || hertz == 0)
        return std::nullopt;
    const unsigned samples = isMpeg1 ? 1152 : 576;
    const size_t size = samples / 8 * kilobits * 1000 / hertz + (ByteAt(bytes, 2) >> 1 & 1);
    if (size > bytes.size())
        return std::nullopt;
    return Frame{size, static_cast<double>(samples) / hertz};
}

/// From the first place where two frames follow one another, since one alone can be chance.
std::string_view SkipToFrames(std::string_view bytes) {
    for (; !bytes.empty(); bytes.remove_prefix(1)) {
        if (const auto frame = LeadingFrame(bytes); frame && LeadingFrame(bytes.substr(frame->size)))
            break;
    }
    return bytes;
}

} // namespace

NOX_DESCRIBE(AudioClip, "Engine.AudioClip") {
    c.About("An .mp3 file.");
    c.ReadOnly("length", &AudioClip::Length).About("Its length, in seconds.");
}

AssetMaker AudioClip::Decode(AssetFile file) {
    return [clip = std::make_shared<AudioClip>(std::move(file))](const AssetSource&) { return clip; };
}

AudioClip::AudioClip(AssetFile file) : _bytes(std::move(file.bytes)) {
    _bytes.erase(0, TagSize(_bytes));
    _bytes.erase(0, _bytes.size() - SkipToFrames(_bytes).size());
    if (_bytes.empty())
        throw Error("{}: this is no MP3 sound", file.path);
    for (std::string_view rest = _bytes; !rest.empty(); rest = SkipToFrames(rest)) {
        while (const auto frame = LeadingFrame(rest)) {
            _length += frame->seconds;
            rest.remove_prefix(frame->size);
        }
    }
}

} // namespace nox
