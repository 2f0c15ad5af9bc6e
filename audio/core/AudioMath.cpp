/*
 * Converts volumes between linear gain and decibels, and moves a vector towards a target with a
 * damped spring step.
 */
#include "audio/core/AudioMath.h"

#include <algorithm>
#include <cmath>

namespace KorvaneAudio {

float AudioMath::LinearToDb(float linearVolume) {
    if (linearVolume == 0.0f) return MinDb;
    // Half volume gives 20 * log10(0.5), about -6 dB; 0.00001 would give -100 and is held at -80.
    return std::clamp(20.0f * std::log10(linearVolume), MinDb, MaxDb);
}

float AudioMath::DbToLinear(float db) { return std::pow(10.0f, std::clamp(db, MinDb, MaxDb) / 20.0f); }

}  // namespace KorvaneAudio

namespace KorvaneAudio {

glm::vec3 AudioMath::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float deltaTime) {
    // Written as a negated comparison so that a NaN delta returns here as well as zero and
    // negative ones.
    if (!(deltaTime > 0.0f)) return current;
    // The lower bound keeps the division below finite for a zero or negative smoothTime.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = target + (change + temp) * decay;
    // Never overshoot the target.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        // output now equals target, so the stored speed becomes zero.
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace KorvaneAudio
