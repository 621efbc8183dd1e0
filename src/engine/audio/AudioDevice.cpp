/*
 * Opens the mixer and turns a clip into a Sound that is halted when it is destroyed. A long clip
 * streams through the mixer's single music slot if that is free; other clips are decoded into
 * memory and take a channel each. The sounds themselves mark the slot or channel as taken and give
 * it back, through a reference to the device, so they must not outlive it. Without a device, Play
 * returns null.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Application.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>

namespace nox {
namespace {

// In stereo at 16 bits this makes 44100 * 4 = 176400 bytes a second, and a buffer of 1024 samples
// lasts 1024 / 44100 s.
constexpr int SAMPLE_RATE = 44100;
// 23 ms, which is soon enough after a tap.
constexpr int BUFFER_SAMPLES = 1024;
// A second of decoded sound takes 172 KiB.
constexpr double STREAMED_FROM_SECONDS = 10;
// The mixer counts repeats for a channel but plays for music, so a single pass is 0 in
// ChannelSound and 1 in StreamedSound.
constexpr int FOR_EVER = -1;

// The mixer's scale ends at 128, so 0.5 becomes 64. A negative result would make the mixer report
// the volume without changing it.
int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Nothing is copied, so the bytes must stay in place and unchanged for as long as the reader is in
// use.
SDL_RWops* Reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// The sound library writes its own lines to standard error when there is no device, around the one line
/// of ours that says so.
void SilenceSoundLibrary() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // RTLD_NOLOAD finds the library only if the process has it already. It still adds a reference,
    // which dlclose gives back.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    if (const auto setHandler =
            reinterpret_cast<int (*)(ErrorHandler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(IgnoreSoundLibraryError);
    dlclose(library);
}

} // namespace

class AudioDevice::ChannelSound : public Sound {
public:
    ChannelSound(AudioDevice& device, int channel, std::shared_ptr<Mix_Chunk> samples, bool loops,
                 float volume)
        : _device(device), _channel(channel), _samples(std::move(samples)) {
        _device._takenChannels.set(static_cast<size_t>(_channel));
        // Set before playing, so the sound does not begin at the volume the channel's last user
        // left.
        Mix_Volume(_channel, ToMixerVolume(volume));
        Mix_PlayChannel(_channel, _samples.get(), loops ? FOR_EVER : 0);
    }

    ~ChannelSound() override {
        // The mixer reads the samples while it plays, so it is halted before the channel is given
        // back and _samples is let go.
        Mix_HaltChannel(_channel);
        _device._takenChannels.reset(static_cast<size_t>(_channel));
    }

    bool IsAudible() const override { return Mix_Playing(_channel) != 0; }
    void SetVolume(float volume) override { Mix_Volume(_channel, ToMixerVolume(volume)); }

private:
    AudioDevice& _device;
    const int _channel;
    const std::shared_ptr<Mix_Chunk> _samples;
};

class AudioDevice::StreamedSound : public Sound {
public:
    StreamedSound(AudioDevice& device, std::shared_ptr<AudioClip> clip, bool loops, float volume)
        : _device(device), _clip(std::move(clip)),
          _music(Mix_LoadMUSType_RW(Reader(_clip->_bytes), MUS_MP3, SDL_TRUE), Mix_FreeMusic) {
        Mix_VolumeMusic(ToMixerVolume(volume));
        if (!_music || Mix_PlayMusic(_music.get(), loops ? FOR_EVER : 1) != 0)
            throw Error(Mix_GetError());
        // Set last, because a constructor that throws runs no destructor to clear it again.
        _device._isStreaming = true;
    }

    ~StreamedSound() override {
        Mix_HaltMusic();
        _device._isStreaming = false;
    }

    bool IsAudible() const override { return Mix_PlayingMusic() != 0; }
    void SetVolume(float volume) override { Mix_VolumeMusic(ToMixerVolume(volume)); }

private:
    AudioDevice& _device;
    /// The mixer reads its bytes as it goes.
    const std::shared_ptr<AudioClip> _clip;
    // Declared after _clip and so destroyed before it, while the bytes it reads still exist.
    const std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music;
};

AudioDevice& AudioDevice::Instance() {
    return Service<AudioDevice>();
}

AudioDevice::AudioDevice() : AudioDevice(!Application::Instance().isHeadless) {}

AudioDevice::AudioDevice(bool isWanted) {
    if (!isWanted)
        return;
    SilenceSoundLibrary();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _isOpen = hasDriver && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0;
    if (_isOpen) {
        Mix_AllocateChannels(CHANNEL_COUNT);
        return;
    }
    Log::Warning("there is no sound device, so the game runs without sound ({})", SDL_GetError());
    // The destructor returns early when nothing was opened, so a driver that did start is shut
    // down here.
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::~AudioDevice() {
    if (!_isOpen)
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Sound> AudioDevice::Play(const std::shared_ptr<AudioClip>& clip, bool loops, float volume) {
    if (!_isOpen)
        return nullptr;
    try {
        // A clip of exactly 10 seconds streams. A minute-long one asked for while another streams
        // is decoded whole, at about 10 MiB.
        if (clip->Length() >= STREAMED_FROM_SECONDS && !_isStreaming)
            return std::make_unique<StreamedSound>(*this, clip, loops, volume);
        return PlayFromMemory(*clip, loops, volume);
    } catch (const Error& error) {
        Log::Warning("cannot play {}: {}", clip->name, error.what());
        return nullptr;
    }
}

std::unique_ptr<Sound> AudioDevice::PlayFromMemory(AudioClip& clip, bool loops, float volume) {
    // Decoded once and kept on the clip, so later and overlapping plays share the samples.
    if (!clip._samples)
        clip._samples.reset(Mix_LoadWAV_RW(Reader(clip._bytes), SDL_TRUE), Mix_FreeChunk);
    if (!clip._samples)
        throw Error(Mix_GetError());
    // The lowest free channel is taken. When all are taken the answer is null, as without a
    // device, and nothing is logged.
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
        if (!_takenChannels[static_cast<size_t>(channel)])
            return std::make_unique<ChannelSound>(*this, channel, clip._samples, loops, volume);
    }
    return nullptr;
}

} // namespace nox
