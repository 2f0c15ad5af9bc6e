#pragma once

#include "crafting/WorkshopId.h"

namespace Tundralis {

// The upgrade workshop the story last suggested at a trader, kept for the
// scenes without that trader (the weapon trader's suggestions; the weapon trader's info model implements it).
class IWeaponTraderInfo {
public:
    virtual ~IWeaponTraderInfo() = default;
    virtual WorkshopId LastSuggestedUpgradeWorkshop() const = 0;
    virtual void SetLastSuggestedUpgradeWorkshop(WorkshopId workshop) = 0;
};

}  // namespace Tundralis
