/*
 * Writes one animator bool of the avatar when the modifier is applied, when it is released, or
 * both, as `_parameterModifierType` chooses. A death in between writes the default value instead.
 */
#include "world/zones/ModifyingZoneModifierAnimatorBoolParameter.h"

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierAnimatorBoolParameter::ReadFields(Engine::FieldReader& fields) {
    _parameterName = fields.String("_parameterName");
    _parameterModifierType = static_cast<ParameterModifierType>(fields.Int("_parameterModifierType"));
    _valueAfterEnteringZone = fields.Bool("_valueAfterEnteringZone");
    _valueAfterExitingZone = fields.Bool("_valueAfterExitingZone");
    _defaultValue = fields.Bool("_defaultValue");
}

void ModifyingZoneModifierAnimatorBoolParameter::Write(bool value) const {
    // Without an animator the write is dropped, not kept for later.
    if (Engine::Animator* animator = CharacterAnimator()) animator->SetBool(_parameterName, value);
}

void ModifyingZoneModifierAnimatorBoolParameter::Apply() {
    // The subscription lasts from Apply to Release, so a death outside that span writes nothing.
    if (Context.Avatar != nullptr)
        _died = Engine::Subscription(Context.Avatar->Died, [this] { HandleDeathWhenInZone(); });
    if (WritesOnEnter(_parameterModifierType)) Write(_valueAfterEnteringZone);
}

void ModifyingZoneModifierAnimatorBoolParameter::Release() {
    // Ended even when the chosen type writes nothing on exit.
    _died.Reset();
    if (WritesOnExit(_parameterModifierType)) Write(_valueAfterExitingZone);
}

void ModifyingZoneModifierAnimatorBoolParameter::HandleDeathWhenInZone() { Write(_defaultValue); }

}  // namespace Tundralis::Gameplay
