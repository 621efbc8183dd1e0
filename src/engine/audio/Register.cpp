/*
 * Makes the audio classes known to the registry and ties ".mp3" assets to AudioClip's decoder.
 */
#include "engine/audio/Register.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/reflect/ClassRegistry.h"

namespace nox {

void RegisterAudio(ClassRegistry& classes) {
    classes.Add<AudioClip, AudioPlayer>();

    AssetKinds::Instance().Add(".mp3", AudioClip::Decode);
}

} // namespace nox
