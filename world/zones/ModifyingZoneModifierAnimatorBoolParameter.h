#pragma once

#include <string>

#include "platform/core/Event.h"
#include "world/zones/ModifyingZoneModifier.h"
#include "world/zones/ParameterModifierType.h"

namespace Tundralis::Gameplay {

// Sets an animator bool of the avatar on entry and/or exit; a death while in
// force puts the default value back.
class ModifyingZoneModifierAnimatorBoolParameter : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierAnimatorBoolParameter, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }
    void HandleDeathWhenInZone();

    void Setup(std::string name, ParameterModifierType type, bool entering, bool exiting, bool fallback) {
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
    void Write(bool value) const;

    std::string _parameterName;
    ParameterModifierType _parameterModifierType = ParameterModifierType::OnEnter;
    bool _valueAfterEnteringZone = false;
    bool _valueAfterExitingZone = false;
    bool _defaultValue = false;
    Engine::Subscription _died;
};

}  // namespace Tundralis::Gameplay
