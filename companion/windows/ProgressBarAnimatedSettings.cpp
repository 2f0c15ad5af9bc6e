/*
 * Reads the bar's speed and pause, each falling back on its present value, and supplies the
 * smoothing curve.
 */
#include "companion/windows/ProgressBarAnimatedSettings.h"

#include <algorithm>

#include "platform/core/FieldReader.h"

namespace Tundralis {

void ProgressBarAnimatedSettings::ReadFields(Engine::FieldReader& fields) {
    PointsPerSecond = fields.Float("PointsPerSecond", PointsPerSecond);
    AfterIncreaseDelay = fields.Float("AfterIncreaseDelay", AfterIncreaseDelay);
}

// Progress is clamped first, so a late frame cannot overshoot: 0.25 gives 0.0625 * 2.5 = 0.15625,
// and 1.3 gives 1.
float ProgressBarAnimatedSettings::Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace Tundralis
