#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <vector>

namespace nox {

/// Plays its clip, and any number of one-shots over it, while it is active and enabled. What it says about
/// itself follows the frames' real-time clock, so it is the same with a sound device and without.
class AudioPlayer : public Component {
    NOX_CLASS(AudioPlayer, Component);

public:
    /// For the next `Play`.
    std::shared_ptr<AudioClip> clip;
    /// Looked at whenever what `Play` started reaches its end.
    bool loop = false;

    float Volume() const { return _volume; }
    /// Held between 0 and 1. It also changes what is playing.
    void SetVolume(float volume);

    /// Starts `clip` from its beginning, in place of what `Play` started before.
    void Play();
    /// Plays a clip once, over whatever else is playing.
    void PlayOnce(std::shared_ptr<AudioClip> oneShot);
    /// The one-shots too.
    void Stop() { _voices.clear(); }
    bool IsPlaying() const;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        bool isOneShot = false;
        /// Whether the device was told to repeat it.
        bool repeats = false;
        /// When this pass through the clip ends.
        double endTime = 0;
        std::unique_ptr<Sound> sound;
    };

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    void Start(std::shared_ptr<AudioClip> started, bool isOneShot);
    void FinishPass(Voice& voice) const;

    float _volume = 1;
    std::vector<Voice> _voices;
};

} // namespace nox
