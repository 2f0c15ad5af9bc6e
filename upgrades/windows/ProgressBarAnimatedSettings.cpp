/*
 * Reads the fill settings of an animated points bar, passing the present values as fallbacks.
 */
#include "upgrades/windows/ProgressBarAnimatedSettings.h"

#include <cmath>
#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis {

void ProgressBarAnimatedSettings::ReadFields(Engine::FieldReader& fields) {
    PointsPerSecond = fields.Float("PointsPerSecond", PointsPerSecond);
    // The speed divides the distance when a fill's duration is worked out, so NaN or infinity is
    // replaced by the default.
    if (!std::isfinite(PointsPerSecond)) PointsPerSecond = 20.0f;
    AfterIncreaseDelay = fields.Float("AfterIncreaseDelay", AfterIncreaseDelay);
    EaseCurve = Engine::AnimationCurve::Read(fields, "EaseCurve", std::move(EaseCurve));
}

}  // namespace Tundralis
