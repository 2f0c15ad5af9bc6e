#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The slow-motion effect: a time-scale curve over normalised time, played
// over `Duration` seconds of real time.
class SlowMotionSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SlowMotionSettings, ScriptableObject)

    // Down from 1 to minScale half way and back to 1.
    static Engine::AnimationCurve DefaultCurve(float minScale);

    float Duration = 1.2f;
    Engine::AnimationCurve TimeScaleCurve = DefaultCurve(0.2f);
    float MinClamp = 0.05f;
    bool PauseFreezesEffect = true;

    // `Duration`, `TimeScaleCurve` ([[time, value, in, out], ...]), `MinClamp`, `PauseFreezesEffect`.
    void ReadFields(Engine::FieldReader& fields) override;
};

}  // namespace Tundralis::Gameplay
