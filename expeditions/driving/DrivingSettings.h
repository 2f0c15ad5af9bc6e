/*
 * Holds the ride's lean and look-back tuning as one asset with starting values in its
 * initialisers. The values come in through ReadFields or the setters and go out through plain
 * getters, and neither way in limits them.
 */
#pragma once

#include <utility>

#include "platform/animation/AnimationCurve.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The ride's tunables: lean speed and the rider's look back now and then.
class DrivingSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(DrivingSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    float LeanSpeed() const { return _leanSpeed; }
    bool IsLookingBehindEnabled() const { return _enableLookingBehind; }
    // Chance, tested every 0.5 s, that a look back starts.
    float LookBehindFrequency() const { return _lookBehindFrequency; }
    float LookBehindDuration() const { return _lookBehindDuration; }
    const Engine::AnimationCurve& LookBehindAnimationCurve() const { return _lookBehindAnimationCurve; }

    void SetLeanSpeed(float speed) { _leanSpeed = speed; }
    // Replaces all four look-back values together, so a caller changing one must pass the other
    // three again.
    void SetLookingBehind(bool enabled, float frequency, float duration, Engine::AnimationCurve curve) {
        _enableLookingBehind = enabled;
        _lookBehindFrequency = frequency;
        _lookBehindDuration = duration;
        _lookBehindAnimationCurve = std::move(curve);
    }

private:
    float _leanSpeed = 3.0f;
    bool _enableLookingBehind = false;
    // Starts at zero chance, so turning the flag on alone is not enough for a look back; the
    // frequency has to be raised too.
    float _lookBehindFrequency = 0.0f;
    float _lookBehindDuration = 1.0f;
    Engine::AnimationCurve _lookBehindAnimationCurve;
};

}  // namespace Tundralis::Gameplay
