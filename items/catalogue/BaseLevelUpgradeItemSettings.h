#pragma once

#include "items/catalogue/GlobalStatModificatorSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A base-level upgrade (furniture and fittings of the base). What owning
// it unlocks and the object the camera shows belong to the base upgrades.
class BaseLevelUpgradeItemSettings : public GlobalStatModificatorSettings {
public:
    ENGINE_CLASS(BaseLevelUpgradeItemSettings, GlobalStatModificatorSettings)
};

}  // namespace Tundralis
