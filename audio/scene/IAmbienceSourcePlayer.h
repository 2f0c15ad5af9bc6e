#pragma once

#include <string_view>

namespace KorvaneAudio {

// The ambience source module, reached as Audio::AmbienceSourcePlayer(): one
// continuous ambience clip by name, crossfaded between two looping sources.
class IAmbienceSourcePlayer {
public:
    virtual ~IAmbienceSourcePlayer() = default;
    virtual void StopAmbience() = 0;
    // A name not in the clip map changes nothing; the delay has no effect.
    virtual void ApplyAmbience(std::string_view state, float customFadeOutDuration, float customFadeInDuration,
                               float optionalDelay) = 0;
};

}  // namespace KorvaneAudio
