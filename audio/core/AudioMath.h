#pragma once

#include <glm/glm.hpp>

namespace KorvaneAudio {

class AudioMath {
public:
    static constexpr float MinDb = -80.0f;
    static constexpr float MaxDb = 0.0f;

    // For volumes in 0..1 (callers clamp first): 0 gives -80 dB.
    static float LinearToDb(float linearVolume);
    // Anything below -80 dB gives 0.0001.
    static float DbToLinear(float db);
    // The critically damped spring step: reaches `target` in about
    // `smoothTime`, keeping its speed in `velocity`; no speed limit. A zero
    // delta leaves everything where it is.
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float deltaTime);
};

}  // namespace KorvaneAudio
