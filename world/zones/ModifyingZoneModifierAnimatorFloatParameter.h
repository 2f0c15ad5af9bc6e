#pragma once

#include <string>

#include "platform/core/Event.h"
#include "world/zones/ModifyingZoneModifier.h"
#include "world/zones/ParameterModifierType.h"

namespace Tundralis::Gameplay {

// Sets an animator float of the avatar on entry and/or exit; a death while in
// force puts the default value back.
class ModifyingZoneModifierAnimatorFloatParameter : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierAnimatorFloatParameter, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }
    void HandleDeathWhenInZone();

    void Setup(std::string name, ParameterModifierType type, float entering, float exiting, float fallback) {
        _parameterName = std::move(name);
        _parameterModifierType = type;
        _valueAfterEnteringZone = entering;
        _valueAfterExitingZone = exiting;
        _defaultValue = fallback;
    }
    // `_parameterName`, `_parameterModifierType`, `_valueAfterEnteringZone`,
    // `_valueAfterExitingZone`, `_defaultValue`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void Write(float value) const;

    std::string _parameterName;
    ParameterModifierType _parameterModifierType = ParameterModifierType::OnEnter;
    float _valueAfterEnteringZone = 0.0f;
    float _valueAfterExitingZone = 0.0f;
    float _defaultValue = 0.0f;
    Engine::Subscription _died;
};

}  // namespace Tundralis::Gameplay
