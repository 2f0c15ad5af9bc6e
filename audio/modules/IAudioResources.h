#pragma once

#include <cstdint>
#include <span>

namespace KorvaneAudio {

class Sounds;

enum class ScaleId : std::int32_t { MajorPentatonic = 0, MinorPentatonic = 1, Major = 2, NaturalMinor = 3, WholeTone = 4 };

// The common sounds table module, reached as Audio::Resources(), and five
// musical pitch scales.
class IAudioResources {
public:
    virtual ~IAudioResources() = default;
    // Null when none is authored.
    virtual Sounds* GetSounds() const = 0;
    // The ratios of the scale; a value outside the five gives the major pentatonic.
    virtual std::span<const float> GetPitchScale(ScaleId scale) const = 0;
};

}  // namespace KorvaneAudio
