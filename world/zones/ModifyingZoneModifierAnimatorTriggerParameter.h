/*
 * Declares a zone modifier that holds a trigger name and the moments to fire it; a trigger has no
 * value to restore, so Release either fires the same one again or does nothing.
 */
#pragma once

#include <string>

#include "world/zones/ModifyingZoneModifier.h"
#include "world/zones/ParameterModifierType.h"

namespace Tundralis::Gameplay {

// Fires an animator trigger of the avatar on entry and/or exit.
class ModifyingZoneModifierAnimatorTriggerParameter : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierAnimatorTriggerParameter, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }

    // `_parameterName`, `_parameterModifierType`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void Fire() const;

    std::string _parameterName;
    // ReadFields gives no fallback for this, so the value here matters to an object whose fields
    // were not read.
    ParameterModifierType _parameterModifierType = ParameterModifierType::OnEnter;
};

}  // namespace Tundralis::Gameplay
