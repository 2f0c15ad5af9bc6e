#pragma once

#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// Gives the player's gun another range while the player stands in the zone.
class ModifyingZoneModifierPlayerGunRange : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierPlayerGunRange, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }
    void SetNewRangeValue(float range) { _newRangeValue = range; }

    // `_newRangeValue`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    float _newRangeValue = 0.0f;
};

}  // namespace Tundralis::Gameplay
