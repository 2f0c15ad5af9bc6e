#pragma once

#include "tasks/kinds/IBaseLevelUpgradesInfo.h"
#include "upgrades/LastSuggestedWorkshopInfo.h"

namespace Tundralis {

// The base-level-upgrade workshop the story last suggested.
class BaseLevelUpgradesInfoModel final : public LastSuggestedWorkshopInfo<IBaseLevelUpgradesInfo> {};

}  // namespace Tundralis
