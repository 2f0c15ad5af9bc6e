/*
 * Loads the ride's tunables from their serialized names, handing each read the member's current
 * value as its fallback. The base class reads its fields first, and values are stored as read,
 * without a range check.
 */
#include "expeditions/driving/DrivingSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void DrivingSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    _leanSpeed = fields.Float("_leanSpeed", _leanSpeed);
    _enableLookingBehind = fields.Bool("_enableLookingBehind", _enableLookingBehind);
    _lookBehindFrequency = fields.Float("_lookBehindFrequency", _lookBehindFrequency);
    _lookBehindDuration = fields.Float("_lookBehindDuration", _lookBehindDuration);
    _lookBehindAnimationCurve = Engine::AnimationCurve::Read(fields, "_lookBehindAnimationCurve", _lookBehindAnimationCurve);
}

}  // namespace Tundralis::Gameplay
