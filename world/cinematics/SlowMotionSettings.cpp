#include "world/cinematics/SlowMotionSettings.h"

#include <algorithm>

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

Engine::AnimationCurve SlowMotionSettings::DefaultCurve(float minScale) {
    return Engine::AnimationCurve({{0.0f, 1.0f, 0.0f, -6.0f},
                                   {0.5f, std::clamp(minScale, 0.0f, 1.0f), 0.0f, 0.0f},
                                   {1.0f, 1.0f, 6.0f, 0.0f}});
}

void SlowMotionSettings::ReadFields(Engine::FieldReader& fields) {
    Duration = fields.Float("Duration", Duration);
    MinClamp = fields.Float("MinClamp", MinClamp);
    PauseFreezesEffect = fields.Bool("PauseFreezesEffect", PauseFreezesEffect);
    const Engine::FieldReader curve = fields.Child("TimeScaleCurve");
    const size_t count = curve.ArraySize("keys");
    if (count == 0) return;
    std::vector<Engine::AnimationCurve::Keyframe> keys;
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader key = curve.Element("keys", i);
        keys.push_back({key.Float("time"), key.Float("value"), key.Float("inTangent"), key.Float("outTangent")});
    }
    TimeScaleCurve = Engine::AnimationCurve(std::move(keys));
}

}  // namespace Tundralis::Gameplay
