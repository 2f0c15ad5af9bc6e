/*
 * Fires the animator trigger named by the fields when the modifier is applied, released or both,
 * as the type read with it decides; the animator is looked up anew for each firing, so nothing is
 * cached between visits.
 */
#include "world/zones/ModifyingZoneModifierAnimatorTriggerParameter.h"

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierAnimatorTriggerParameter::ReadFields(Engine::FieldReader& fields) {
    _parameterName = fields.String("_parameterName");
    _parameterModifierType = static_cast<ParameterModifierType>(fields.Int("_parameterModifierType"));
}

void ModifyingZoneModifierAnimatorTriggerParameter::Fire() const {
    Engine::Animator* animator = CharacterAnimator();
    if (animator == nullptr) return;
    // The reset must come first: in the other order it would clear the trigger just set.
    animator->ResetTrigger(_parameterName);
    animator->SetTrigger(_parameterName);
}

void ModifyingZoneModifierAnimatorTriggerParameter::Apply() {
    if (WritesOnEnter(_parameterModifierType)) Fire();
}

void ModifyingZoneModifierAnimatorTriggerParameter::Release() {
    if (WritesOnExit(_parameterModifierType)) Fire();
}

}  // namespace Tundralis::Gameplay
