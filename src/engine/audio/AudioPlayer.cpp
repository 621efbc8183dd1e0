/*
 * Keeps a list of voices, each pairing a clip with the clock time at which its current pass ends
 * and with the device's sound, if it gave one. Play and PlayOnce both add voices through Start,
 * and OnUpdate settles those whose time is up, by beginning another pass or dropping them.
 * IsPlaying goes by the clock and `loop`, not by the sound, so a voice without a sound still lasts
 * for its clip's length.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/base/Maths.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"

#include <algorithm>
#include <cmath>

namespace nox {

NOX_DESCRIBE(AudioPlayer, "Engine.AudioPlayer") {
    c.About("Plays its clip, and any number of one-shots over it, while it is active and enabled; what it "
            "says of itself follows real time, with a sound device or without.");
    c.Field("clip", &AudioPlayer::clip).About("What the next Play plays; nil for nothing.");
    c.Field("loop", &AudioPlayer::loop)
        .About("Whether what Play started begins again at its end; looked at each time it ends.");
    c.Field("volume", &AudioPlayer::Volume, &AudioPlayer::SetVolume)
        .About("From 0 to 1; a change also changes what is playing.");
    c.ReadOnly("isPlaying", &AudioPlayer::IsPlaying)
        .About("Whether anything that it started is still playing.");
    c.Method("Play()", &AudioPlayer::Play)
        .About("Starts clip from its beginning, in place of what Play started before.");
    c.Method("PlayOnce(clip)", &AudioPlayer::PlayOnce)
        .About("Plays a clip once, over whatever else is playing; nil does nothing.");
    c.Method("Stop()", &AudioPlayer::Stop).About("Stops everything that it plays, the one-shots too.");
}

void AudioPlayer::SetVolume(float volume) {
    _volume = Clamp01(volume);
    for (const Voice& voice : _voices) {
        if (voice.sound)
            voice.sound->SetVolume(_volume);
    }
}

void AudioPlayer::Play() {
    // This happens even when `clip` is null or the player is inactive, so Play then only ends the
    // earlier voice. A voice that FinishPass has turned into a one-shot is left to ring out.
    std::erase_if(_voices, [](const Voice& voice) { return !voice.isOneShot; });
    Start(clip, false);
}

void AudioPlayer::PlayOnce(std::shared_ptr<AudioClip> oneShot) {
    Start(std::move(oneShot), true);
}

bool AudioPlayer::IsPlaying() const {
    return std::ranges::any_of(_voices, [this](const Voice& voice) {
        // A looping voice counts even past its end time, until OnUpdate moves that time on.
        return Time::UnscaledNow() < voice.endTime || (loop && !voice.isOneShot);
    });
}

void AudioPlayer::Start(std::shared_ptr<AudioClip> started, bool isOneShot) {
    if (!started || !IsActiveAndEnabled())
        return;
    const bool repeats = loop && !isOneShot;
    _voices.push_back({started, isOneShot, repeats, Time::UnscaledNow() + started->Length(),
                       AudioDevice::Instance().Play(started, repeats, _volume)});
}

void AudioPlayer::OnUpdate() {
    const auto isDue = [](const Voice& voice) { return Time::UnscaledNow() >= voice.endTime; };
    for (Voice& voice : _voices) {
        if (isDue(voice) && !voice.isOneShot)
            FinishPass(voice);
    }
    // The device lags a little behind the clock, and is left to finish.
    std::erase_if(_voices, [&](const Voice& voice) {
        return isDue(voice) && !(voice.sound && voice.sound->IsAudible());
    });
}

void AudioPlayer::FinishPass(Voice& voice) const {
    if (voice.repeats != loop) {
        voice.repeats = loop;
        // The device was told at the start whether to repeat, so a changed `loop` needs a new
        // sound, or none when looping has ended.
        voice.sound.reset();
        if (loop)
            voice.sound = AudioDevice::Instance().Play(voice.clip, true, _volume);
    }
    if (loop) {
        const double length = voice.clip->Length();
        // Moves on by whole passes to the first end after now, which keeps the rhythm across a
        // long frame: with length 2, an end at 10 and now at 15, floor(2.5) + 1 = 3 passes give
        // 16.
        voice.endTime += length * (std::floor((Time::UnscaledNow() - voice.endTime) / length) + 1);
    } else {
        // What is left of it rings out, and `loop` has no more say.
        voice.isOneShot = true;
    }
}

} // namespace nox
