#pragma once

namespace KorvaneAudio {

class AudioMath {
public:
    static constexpr float MinDb = -80.0f;
    static constexpr float MaxDb = 0.0f;

    // For volumes in 0..1 (callers clamp first): 0 gives -80 dB.
    static float LinearToDb(float linearVolume);
    // Anything below -80 dB gives 0.0001.
    static float DbToLinear(float db);
};

}  // namespace KorvaneAudio
