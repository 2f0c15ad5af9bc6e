#pragma once

namespace KorvaneAudio {

class SoundEffect;

// A further effect started with every play of its parent effect; its values
// replace the parent call's multipliers and delay.
struct ExtraSoundEffectEntry {
    KorvaneAudio::SoundEffect* SoundEffect = nullptr;  // empty entries are skipped
    float VolumeMultiplier = 1.0f;
    float PitchMultiplier = 1.0f;
    float DelayPlayCall = 0.0f;
};

}  // namespace KorvaneAudio
