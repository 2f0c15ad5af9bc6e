/*
 * Gives GatheringToolItemSettings a separate class for flamethrowers; reading, damage lookup and
 * setters are inherited unchanged.
 */
#pragma once

#include "items/catalogue/GatheringToolItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A flamethrower level.
class FlamethrowerItemSettings : public GatheringToolItemSettings {
public:
    ENGINE_CLASS(FlamethrowerItemSettings, GatheringToolItemSettings)
};

}  // namespace Tundralis
