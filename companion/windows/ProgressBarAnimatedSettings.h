#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// How an animated points bar fills: its speed, the pause after an increase and
// an ease in and out over each fill.
class ProgressBarAnimatedSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ProgressBarAnimatedSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    float PointsPerSecond = 20.0f;
    float AfterIncreaseDelay = 0.2f;  // seconds

    // The ease from 0 to 1 (smooth in and out).
    static float Ease(float t);
};

}  // namespace Tundralis
