#pragma once

#include "engine/base/Files.h"
#include "support/Paths.h"

namespace nox::test {

/// The length of one repeat of `Tone`, which is 0.2 s of sound between two short silences.
constexpr double TONE_SECONDS = 10 * 576 / 22050.0;

/// An MP3 file of 440 Hz at a quarter of full scale.
inline std::string Tone(int repeats = 1) {
    const std::string once = ReadWholeFile(SourcePath("tests/support/tone.mp3"));
    std::string bytes;
    for (int i = 0; i < repeats; ++i)
        bytes += once;
    return bytes;
}

} // namespace nox::test
