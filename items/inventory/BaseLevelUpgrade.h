#pragma once

#include "items/catalogue/BaseLevelUpgradeItemSettings.h"
#include "items/inventory/GlobalStatModificator.h"

namespace Tundralis {

// A base-level upgrade the player owns.
class BaseLevelUpgrade final : public GlobalStatModificator {
public:
    using GlobalStatModificator::GlobalStatModificator;
};

}  // namespace Tundralis
