/*
 * Checks how long clips last and what the player really puts out. SDL's disk driver writes the
 * mixed sound to a file, and the tests step the game until enough new bytes have arrived, then
 * measure their peak. Sound already mixed when a volume changes or a player stops still reaches
 * the file, so Drain comes before the next measurement.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"
#include "support/TestGame.h"
#include "support/Tone.h"

#include <cstring>
#include <filesystem>

namespace nox::test {
namespace {

std::shared_ptr<AudioClip> ClipOf(std::string bytes) {
    return std::make_shared<AudioClip>(AssetFile{"clip.mp3", std::move(bytes)});
}

TEST(AudioClipTest, TheLengthCountsWholeFramesAndNothingElse) {
    // The last four bytes of an ID3v2 header give the tag's size, 7 bits in each: 8 * 128 + 21 =
    // 1045. The tone behind this header is thus the tag's content and adds nothing to the length.
    const std::string tag = std::string("ID3\4\0\0\0\0\x08\x15", 10) + Tone();
    EXPECT_NEAR(ClipOf(Tone())->Length(), TONE_SECONDS, 1e-6);
    EXPECT_NEAR(ClipOf(tag + Tone() + "junk" + Tone() + Tone().substr(0, 50))->Length(), 2 * TONE_SECONDS,
                1e-6);
    for (const std::string& bytes : {std::string(), std::string("RIFF"), tag, tag.substr(0, 500)})
        EXPECT_THROW(ClipOf(bytes), Error);
}

/// The real mixer, on SDL's driver that writes what it would play to a file.
class AudioPlayerTest : public testing::Test {
protected:
    // 44100 frames a second, each of two 16-bit samples.
    static constexpr double BYTES_PER_SECOND = 44100 * 4;

    ~AudioPlayerTest() override {
        // The game stops before the variables go. They belong to the whole process and would
        // otherwise reach later tests.
        game.Stop();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    void OpenDevice(const char* driver) {
        // SDL reads both variables when the device is opened, so they must be set before it is
        // made.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        ServiceScope::Make<AudioDevice>(true);
    }

    /// The peak of what has been played from a place in the file on, as a share of full scale.
    double PeakFrom(size_t place) const {
        const std::string bytes = ReadWholeFile(output).substr(place);
        // An odd byte at the end, from a sample still being written, is left out. At least one
        // whole sample must follow `place`, since the maximum of an empty range is undefined.
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return std::ranges::max(samples) / 32768.0;
    }

    double PeakOfNext(double seconds) {
        // Rounded down to a whole frame, 1003 to 1000 for instance; from the middle of a sample
        // the bytes would pair up wrongly.
        const size_t place = std::filesystem::file_size(output) / 4 * 4;
        const auto size = static_cast<size_t>(seconds * BYTES_PER_SECOND);
        game.StepUntil([&] { return std::filesystem::file_size(output) >= place + size; });
        return PeakFrom(place);
    }

    /// Lets what the mixer has mixed already reach the file.
    void Drain() { PeakOfNext(0.15); }

    // The order matters: `output` is made from `folder`, and `player` needs the game's scene to be
    // there.
    TempFolder folder;
    const std::string output = folder / "sound.raw";
    TestGame game;
    AudioPlayer& player = SceneObject::Create("Player").AddComponent<AudioPlayer>();
};

TEST_F(AudioPlayerTest, AShortAndAStreamedClipLoopAtTheirVolumeUntilStopped) {
    OpenDevice("disk");
    player.loop = true;
    // One tone makes the short clip and forty in a row the streamed one. The tone peaks at 0.25 of
    // full scale, so a volume of 0.4 gives 0.1.
    for (const int repeats : {1, 40}) {
        player.clip = ClipOf(Tone(repeats));
        player.SetVolume(1);
        player.Play();
        EXPECT_NEAR(PeakOfNext(0.4), 0.25, 0.04);
        player.SetVolume(0.4f);
        Drain();
        EXPECT_NEAR(PeakOfNext(0.3), 0.1, 0.02);
        player.Stop();
        Drain();
        EXPECT_EQ(PeakOfNext(0.2), 0);
    }
}

TEST_F(AudioPlayerTest, OneShotsAddUpAndEndByThemselves) {
    OpenDevice("disk");
    player.SetVolume(0.25f);
    const auto clip = ClipOf(Tone());
    for (int i = 0; i < 8; ++i)
        player.PlayOnce(clip);
    PeakOfNext(0.5);
    // One shot alone peaks at 0.25 * 0.25 = 0.0625, so passing 0.094 takes several sounding at
    // once.
    EXPECT_GT(PeakFrom(0), 0.25 * 0.25 * 1.5);
    EXPECT_EQ(PeakOfNext(0.1), 0);
}

TEST_F(AudioPlayerTest, WithoutADeviceItKeepsItsState) {
    OpenDevice("no such driver");
    EXPECT_THAT(game.TakeWarnings(), ElementsAre(HasSubstr("without sound")));
    player.clip = ClipOf(Tone());
    player.Play();
    // Set after Play, the flag still counts: the tone is over well before forty steps, yet the
    // player goes on.
    player.loop = true;
    game.Step(40);
    EXPECT_TRUE(player.IsPlaying());
    player.GetSceneObject().SetActive(false);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace nox::test
