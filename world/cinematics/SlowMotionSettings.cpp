/*
 * Supplies the slow-motion defaults and reads saved values over them.
 */
#include "world/cinematics/SlowMotionSettings.h"

#include <algorithm>

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

// A minScale of 0.2 gives the values 1, 0.2, 1 at times 0, 0.5, 1; one of 1.5 is clamped to 1, a
// flat set of keys.
Engine::AnimationCurve SlowMotionSettings::DefaultCurve(float minScale) {
    return Engine::AnimationCurve({{0.0f, 1.0f, 0.0f, -6.0f},
                                   {0.5f, std::clamp(minScale, 0.0f, 1.0f), 0.0f, 0.0f},
                                   {1.0f, 1.0f, 6.0f, 0.0f}});
}

void SlowMotionSettings::ReadFields(Engine::FieldReader& fields) {
    // The present value serves as the fallback for a field that is not given.
    Duration = fields.Float("Duration", Duration);
    MinClamp = fields.Float("MinClamp", MinClamp);
    PauseFreezesEffect = fields.Bool("PauseFreezesEffect", PauseFreezesEffect);
    TimeScaleCurve = Engine::AnimationCurve::Read(fields, "TimeScaleCurve", TimeScaleCurve);
}

}  // namespace Tundralis::Gameplay
