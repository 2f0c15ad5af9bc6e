#pragma once

#include "items/catalogue/EquipmentVisualOverridesGroupId.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// Dresses the avatar in an equipment look while in the zone; the later zone always wins.
class ModifyingZoneModifierEquipmentVisualOverride : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierEquipmentVisualOverride, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return true; }

    // `_equipmentGroup` (name or number).
    void ReadFields(Engine::FieldReader& fields) override;

private:
    EquipmentVisualOverridesGroupId _equipmentGroup{};
};

}  // namespace Tundralis::Gameplay
