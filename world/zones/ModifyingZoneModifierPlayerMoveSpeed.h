#pragma once

#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// A move-speed multiplier while in the zone (the indoor one unless authored).
class ModifyingZoneModifierPlayerMoveSpeed : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierPlayerMoveSpeed, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    // The authored multipliers are compared, even where the settings' one applies.
    bool ShouldOverride(ModifyingZoneModifier& other) override;

    float GetMultiplier() const;
    void SetMultiplier(bool overrideDefault, float multiplier) {
        _overrideDefaultMultiplier = overrideDefault;
        _movementSpeedMultiplier = multiplier;
    }
    // `_overrideDefaultMultiplier`, `_movementSpeedMultiplier`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    bool _overrideDefaultMultiplier = false;
    float _movementSpeedMultiplier = 0.75f;
    // The movement model's keys may be any int, so whether one is held is kept apart.
    int _activeModifier = -1;
    bool _hasActiveModifier = false;
};

}  // namespace Tundralis::Gameplay
