/*
 * Passes requests to play a key through two on/off flags to the audio players, with clips that
 * come from ResManager. Music keeps the last key asked for in _bgmName, even while it is off, so
 * that switching it on can play that key and a late load can tell whether it is still wanted.
 * Effects keep no such record, and one asked for while sound is off is dropped. The saved flags
 * are read through Instance, and until then both count as on.
 */
#include "assets/SoundManager.h"

#include "assets/ResManager.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/FirstInstance.h"

namespace nox {
namespace {

constexpr const char* MUSIC_KEY = "is_music";
constexpr const char* SOUND_KEY = "is_sound";

// A key that was never saved counts as on, so a first run has music and sound. Once saved, only 1
// means on.
bool ReadFlag(const std::string& key) {
    return !Settings::Instance().Has(key) || Settings::Instance().GetInt(key) == 1;
}

/// The switch works for this run even when the disk is full.
void SaveFlag(const std::string& key, bool on) {
    // The bool is stored as 1 or 0, which is what ReadFlag compares against.
    Guarded([&] { Settings::Instance().SetInt(key, on); });
}

void Stop(const Handle<AudioPlayer>& player) {
    if (player)
        player->Stop();
}

void ChangeVolume(const Handle<AudioPlayer>& player, float volume) {
    if (player)
        player->SetVolume(volume);
}

// The player's loop setting is left as it is, unlike in StartEffect.
void StartMusic(AudioPlayer& player, std::shared_ptr<AudioClip> clip) {
    player.clip = std::move(clip);
    player.Play();
}

void StartEffect(AudioPlayer& player, const std::shared_ptr<AudioClip>& clip, bool loop) {
    player.clip = clip;
    // Written on every call, so that a single effect after a looping one does not inherit its
    // setting.
    player.loop = loop;
    if (loop)
        player.Play();
    else
        player.PlayOnce(clip);
}

} // namespace

NOX_DESCRIBE(SoundManager, "SoundManager") {
    c.About("Plays the music and the sound effects, and keeps whether each is on across runs; it lasts "
            "across scene loads.");
    c.StaticReadOnly("Instance", &SoundManager::Instance)
        .About("The one SoundManager; nil when there is none.");
    c.Field("MusicPlayer", &SoundManager::MusicPlayer).About("The player of the music.");
    c.Field("SoundPlayer", &SoundManager::SoundPlayer).About("The first player of sound effects.");
    c.Field("SoundPlayer2", &SoundManager::SoundPlayer2)
        .About("The second player of sound effects; while it is nil, PlaySound2 plays on the first, and "
               "StopSound2 and ChangeSound2Volume do nothing.");
    c.Method("IsMusic()", &SoundManager::IsMusic).About("Whether music is on.");
    c.Method("IsSound()", &SoundManager::IsSound).About("Whether sound effects are on.");
    c.Method("SetIsMusic(on)", &SoundManager::SetIsMusic)
        .About("Turns music on or off and keeps that; turning it on again plays the music last asked for.");
    c.Method("SetIsSound(on)", &SoundManager::SetIsSound)
        .About("Turns sound effects on or off and keeps that; turning them off stops them.");
    c.Method("PlayMusic(key)", &SoundManager::PlayMusic)
        .About("Plays the clip of the key (\".mp3\" added when it lacks it) as the music, unless music is "
               "off; it is remembered for when music comes on.");
    c.Method("PlayMusicAsyn(key)", &SoundManager::PlayMusicAsyn)
        .About("The same, loading the clip of the full key over the next frames; a newer request made "
               "meanwhile wins.");
    c.Method("PlaySound(key, loop)", &SoundManager::PlaySound, false)
        .About("Plays the clip of the key (\".mp3\" added when it lacks it) on the first player, looping "
               "when loop is true, unless sound is off.");
    c.Method("PlaySound2(key, loop)", &SoundManager::PlaySound2, false)
        .About("The same on the second player.");
    c.Method("PlaySoundAsyn(key, loop)", &SoundManager::PlaySoundAsyn, false)
        .About("PlaySound, loading the clip of the full key over the next frames.");
    c.Method("PlaySound2Asyn(key, loop)", &SoundManager::PlaySound2Asyn, false)
        .About("PlaySound2, loading the clip of the full key over the next frames.");
    c.Method("StopMusic()", &SoundManager::StopMusic).About("Stops the music, and forgets it.");
    c.Method("StopSound()", &SoundManager::StopSound).About("Stops the first player.");
    c.Method("StopSound2()", &SoundManager::StopSound2).About("Stops the second player.");
    c.Method("ChangeMusicVolume(volume)", &SoundManager::ChangeMusicVolume)
        .About("Sets the music's volume, from 0 to 1.");
    c.Method("ChangeSoundVolume(volume)", &SoundManager::ChangeSoundVolume)
        .About("Sets the first player's volume, from 0 to 1.");
    c.Method("ChangeSound2Volume(volume)", &SoundManager::ChangeSound2Volume)
        .About("Sets the second player's volume, from 0 to 1.");
}

SoundManager* SoundManager::Instance() {
    SoundManager* manager = FirstInstance<SoundManager>::Find();
    if (manager && !manager->_init)
        manager->init();
    return manager;
}

void SoundManager::OnCreate() {
    FirstInstance<SoundManager>::Claim(*this);
}

void SoundManager::init() {
    // Set before the flags are read, so the settings are consulted once even if a read throws. A
    // flag not yet read then keeps its default of true.
    _init = true;
    _isMusic = ReadFlag(MUSIC_KEY);
    _isSound = ReadFlag(SOUND_KEY);
}

void SoundManager::SetIsMusic(bool on) {
    // Setting the present value again neither writes the settings nor restarts music that is
    // playing.
    if (on == _isMusic)
        return;
    SaveFlag(MUSIC_KEY, on);
    // This must precede PlayMusic below, because RequestMusic reads the flag and would refuse to
    // go on.
    _isMusic = on;
    // Switching off keeps _bgmName, unlike StopMusic, so that switching on has something to play.
    // The replay loads synchronously even when the key came from PlayMusicAsyn.
    if (!on)
        Stop(MusicPlayer);
    else if (!_bgmName.empty())
        PlayMusic(_bgmName);
}

void SoundManager::SetIsSound(bool on) {
    if (on == _isSound)
        return;
    SaveFlag(SOUND_KEY, on);
    _isSound = on;
    if (!on) {
        StopSound();
        StopSound2();
    }
}

bool SoundManager::RequestMusic(const std::string& key) {
    // Noted before the flag is tested, so a request made while music is off is the one that plays
    // later.
    _bgmName = key;
    // PlayMusic dereferences MusicPlayer after a true answer and relies on this check of it. While
    // music is off the player is not touched and may be unset.
    if (_isMusic)
        Required(MusicPlayer, "MusicPlayer").Stop();
    return _isMusic;
}

void SoundManager::PlayMusic(const std::string& key) {
    if (RequestMusic(key))
        StartMusic(*MusicPlayer, ResManager::Instance().GetSound(key));
}

void SoundManager::PlayMusicAsyn(const std::string& key) {
    if (!RequestMusic(key))
        return;
    // The load may outlast this object and the caller's string, so the callback holds a handle and
    // its own copy of the key.
    ResManager::Instance().AssetAsynLoad<AudioClip>(
        key, [self = Handle(*this), key](std::shared_ptr<AudioClip> clip) {
            // Tested when the clip arrives, since the request may be out of date. If "a.mp3" is
            // asked for and then "b.mp3", the first load finds "b.mp3" in _bgmName and its clip is
            // dropped.
            const bool isWanted = self && self->_isMusic && self->_bgmName == key;
            // When one key is asked for twice, both loads pass the test above. The first to arrive
            // starts the music, and IsPlaying keeps the second from starting it over.
            if (clip && isWanted && self->MusicPlayer && !self->MusicPlayer->IsPlaying())
                StartMusic(*self->MusicPlayer, std::move(clip));
        });
}

void SoundManager::PlayEffect(const Handle<AudioPlayer>& player, const std::string& key, bool loop) {
    // For the second player, an unset handle here means that SoundPlayer is unset too, since
    // SecondPlayer falls back on it.
    if (!_isSound || !player)
        return;
    if (const auto clip = ResManager::Instance().GetSound(key))
        StartEffect(*player, clip, loop);
    else
        Log::Info("SoundManager PlaySound with null sound {}", key);
}

void SoundManager::PlayEffectAsync(const Handle<AudioPlayer>& player, const std::string& key, bool loop) {
    if (!_isSound || !player)
        return;
    // The player is settled now, not when the clip arrives, so setting SoundPlayer2 during the
    // load does not redirect the effect. Unlike music, a newer request does not replace an older
    // one.
    ResManager::Instance().AssetAsynLoad<AudioClip>(
        key, [self = Handle(*this), player, loop](const std::shared_ptr<AudioClip>& clip) {
            // Sound may have been switched off, or the manager or player destroyed, while the clip
            // was loading.
            if (clip && self && self->_isSound && player)
                StartEffect(*player, clip, loop);
        });
}

void SoundManager::StopMusic() {
    Stop(MusicPlayer);
    // This also withdraws a PlayMusicAsyn that is still loading, as its key no longer matches.
    _bgmName.clear();
}

void SoundManager::StopSound() {
    Stop(SoundPlayer);
}

void SoundManager::StopSound2() {
    Stop(SoundPlayer2);
}

void SoundManager::ChangeMusicVolume(float volume) {
    ChangeVolume(MusicPlayer, volume);
}

void SoundManager::ChangeSoundVolume(float volume) {
    ChangeVolume(SoundPlayer, volume);
}

void SoundManager::ChangeSound2Volume(float volume) {
    ChangeVolume(SoundPlayer2, volume);
}

} // namespace nox
