#pragma once

#include "tasks/kinds/IWeaponTraderInfo.h"
#include "upgrades/LastSuggestedWorkshopInfo.h"

namespace Tundralis {

// The weapon-upgrade workshop the combat-stat story task last suggested.
class WeaponTraderInfoModel final : public LastSuggestedWorkshopInfo<IWeaponTraderInfo> {};

}  // namespace Tundralis
