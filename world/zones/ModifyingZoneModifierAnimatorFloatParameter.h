#pragma once

#include "world/zones/ModifyingZoneModifierAnimatorValueParameter.h"

namespace Tundralis::Gameplay {

// An animator float of the avatar while in the zone.
class ModifyingZoneModifierAnimatorFloatParameter : public ModifyingZoneModifierAnimatorValueParameter<float> {
public:
    ENGINE_CLASS(ModifyingZoneModifierAnimatorFloatParameter, ModifyingZoneModifier)
};

}  // namespace Tundralis::Gameplay
