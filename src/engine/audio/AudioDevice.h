#pragma once

#include "engine/audio/AudioClip.h"

#include <bitset>

namespace nox {

/// A clip that the device is playing. Its end stops the sound, and must come before the device's.
class Sound {
public:
    virtual ~Sound() = default;

    virtual bool IsAudible() const = 0;
    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

/// The loudspeaker, which opens when the first clip is played. Main thread only.
///
/// One long clip at a time is decoded as it plays, on the mixer's thread. Any other is decoded whole when it
/// is first played, and stays so while it is loaded.
class AudioDevice {
public:
    static AudioDevice& Instance();

    /// Silent in a headless run.
    AudioDevice();
    /// When the device cannot be opened, that is logged and it is silent.
    explicit AudioDevice(bool isWanted);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Null when the device is silent, or too much is playing already.
    std::unique_ptr<Sound> Play(const std::shared_ptr<AudioClip>& clip, bool loops, float volume);

private:
    class ChannelSound;
    class StreamedSound;

    static constexpr int CHANNEL_COUNT = 32;

    std::unique_ptr<Sound> PlayFromMemory(AudioClip& clip, bool loops, float volume);

    bool _isOpen = false;
    bool _isStreaming = false;
    std::bitset<CHANNEL_COUNT> _takenChannels;
};

} // namespace nox
