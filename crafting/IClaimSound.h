#pragma once

namespace KorvaneAudio {

// The common sounds' claim sound, played in 2D when the audio resources are loaded.
class IClaimSound {
public:
    virtual ~IClaimSound() = default;

    virtual void PlayClaimSound() = 0;
};

}  // namespace KorvaneAudio
