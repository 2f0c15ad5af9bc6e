#pragma once

#include "crafting/WorkshopId.h"

namespace Tundralis {

// The upgrade workshop the story last suggested at a trader, kept for the
// scenes without that trader (the base-level trader's suggestions; BaseLevelUpgradesInfoModel implements it).
class IBaseLevelUpgradesInfo {
public:
    virtual ~IBaseLevelUpgradesInfo() = default;
    virtual WorkshopId LastSuggestedUpgradeWorkshop() const = 0;
    virtual void SetLastSuggestedUpgradeWorkshop(WorkshopId workshop) = 0;
};

}  // namespace Tundralis
