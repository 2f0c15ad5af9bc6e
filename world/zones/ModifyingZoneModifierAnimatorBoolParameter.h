#pragma once

#include "world/zones/ModifyingZoneModifierAnimatorValueParameter.h"

namespace Tundralis::Gameplay {

// An animator bool of the avatar while in the zone.
class ModifyingZoneModifierAnimatorBoolParameter : public ModifyingZoneModifierAnimatorValueParameter<bool> {
public:
    ENGINE_CLASS(ModifyingZoneModifierAnimatorBoolParameter, ModifyingZoneModifier)
};

}  // namespace Tundralis::Gameplay
