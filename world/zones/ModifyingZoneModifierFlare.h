#pragma once

#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// Tells the interaction model that the player stands where a flare is wanted.
class ModifyingZoneModifierFlare : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierFlare, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }
};

}  // namespace Tundralis::Gameplay
