#pragma once

#include "engine/audio/AudioPlayer.h"

#include <string>

namespace nox {

/// Plays the music and the sound effects by key, and remembers across runs whether the player wants them. The
/// first one wins, and lasts through every change of scene.
///
/// The synchronous calls add ".mp3" to a key that lacks it. The others do not, and scripts rely on that.
class SoundManager : public Component {
    NOX_CLASS(SoundManager, Component);

public:
    /// Null while there is none. The first call that finds one reads the two flags from the settings.
    static SoundManager* Instance();

    Handle<AudioPlayer> MusicPlayer;
    Handle<AudioPlayer> SoundPlayer;
    /// While it is unset, its effects play on `SoundPlayer`.
    Handle<AudioPlayer> SoundPlayer2;

    bool IsMusic() const { return _isMusic; }
    bool IsSound() const { return _isSound; }
    /// Switching it on starts the music that was last asked for.
    void SetIsMusic(bool on);
    void SetIsSound(bool on);

    void PlayMusic(const std::string& key);
    /// A newer request made during the load wins.
    void PlayMusicAsyn(const std::string& key);

    void PlaySound(const std::string& key, bool loop) { PlayEffect(SoundPlayer, key, loop); }
    void PlaySound2(const std::string& key, bool loop) { PlayEffect(SecondPlayer(), key, loop); }
    void PlaySoundAsyn(const std::string& key, bool loop) { PlayEffectAsync(SoundPlayer, key, loop); }
    void PlaySound2Asyn(const std::string& key, bool loop) { PlayEffectAsync(SecondPlayer(), key, loop); }

    void StopMusic();
    void StopSound();
    void StopSound2();

    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);
    void ChangeSound2Volume(float volume);

private:
    void OnCreate() override;

    void init();
    const Handle<AudioPlayer>& SecondPlayer() const { return SoundPlayer2 ? SoundPlayer2 : SoundPlayer; }
    /// Notes the request, silences the music before it, and answers whether to go on.
    bool RequestMusic(const std::string& key);
    void PlayEffect(const Handle<AudioPlayer>& player, const std::string& key, bool loop);
    void PlayEffectAsync(const Handle<AudioPlayer>& player, const std::string& key, bool loop);

    bool _init = false;
    bool _isMusic = true;
    bool _isSound = true;
    std::string _bgmName;
};

} // namespace nox
