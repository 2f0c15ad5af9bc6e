#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// How an animated points bar fills: its speed, the pause after an increase and
// the ease of each fill.
class ProgressBarAnimatedSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ProgressBarAnimatedSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    float PointsPerSecond = 20.0f;  // times the bar's own multiplier of 10
    float AfterIncreaseDelay = 0.2f;  // seconds
    Engine::AnimationCurve EaseCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace Tundralis
