#pragma once

#include "engine/content/Asset.h"
#include "engine/content/AssetKinds.h"

struct Mix_Chunk;

namespace nox {

/// An ".mp3" file. Any thread may make one, with or without a sound device.
class AudioClip : public Asset {
    NOX_CLASS(AudioClip, Asset);

public:
    static AssetMaker Decode(AssetFile file);

    /// Throws when the file holds no MP3 sound.
    explicit AudioClip(AssetFile file);

    /// In seconds, and above 0.
    double Length() const { return _length; }

    /// Its file; the samples that the device makes of it come later.
    size_t NativeBytes() const override { return _bytes.size(); }

private:
    friend class AudioDevice;

    /// From the first frame of sound on.
    std::string _bytes;
    double _length = 0;
    /// In the device's format, once it has been played from memory.
    std::shared_ptr<Mix_Chunk> _samples;
};

} // namespace nox
