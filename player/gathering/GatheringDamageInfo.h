/*
 * Carries one hit's damage, by default zero, regular and not critical.
 */
#pragma once

#include "items/GatheringDamage.h"

namespace Tundralis::Gameplay {

struct GatheringDamageInfo {
    float Value = 0.0f;
    GatheringDamage Type = GatheringDamage::Regular;
    bool IsCrit = false;
};

}  // namespace Tundralis::Gameplay
