/*
 * Writes one animator float of the avatar on apply, on release or on both, with a default written
 * if the avatar dies while the modifier is in force. Values are set in one step, without blending
 * here.
 */
#include "world/zones/ModifyingZoneModifierAnimatorFloatParameter.h"

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierAnimatorFloatParameter::ReadFields(Engine::FieldReader& fields) {
    _parameterName = fields.String("_parameterName");
    _parameterModifierType = static_cast<ParameterModifierType>(fields.Int("_parameterModifierType"));
    _valueAfterEnteringZone = fields.Float("_valueAfterEnteringZone");
    _valueAfterExitingZone = fields.Float("_valueAfterExitingZone");
    _defaultValue = fields.Float("_defaultValue");
}

void ModifyingZoneModifierAnimatorFloatParameter::Write(float value) const {
    if (Engine::Animator* animator = CharacterAnimator()) animator->SetFloat(_parameterName, value);
}

void ModifyingZoneModifierAnimatorFloatParameter::Apply() {
    if (Context.Avatar != nullptr)
        _died = Engine::Subscription(Context.Avatar->Died, [this] { HandleDeathWhenInZone(); });
    // The type gates only the enter and exit writes; the death write happens whichever type is
    // chosen.
    if (WritesOnEnter(_parameterModifierType)) Write(_valueAfterEnteringZone);
}

void ModifyingZoneModifierAnimatorFloatParameter::Release() {
    _died.Reset();
    if (WritesOnExit(_parameterModifierType)) Write(_valueAfterExitingZone);
}

// The subscription stays after a death, so Release still follows and may replace this default with
// the exit value.
void ModifyingZoneModifierAnimatorFloatParameter::HandleDeathWhenInZone() { Write(_defaultValue); }

}  // namespace Tundralis::Gameplay
