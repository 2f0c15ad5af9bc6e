#pragma once

#include <cstdint>

#include "items/catalogue/BaseLevelUpgradeItemSettings.h"
#include "items/inventory/GlobalStatModificator.h"

namespace Tundralis {

// A base-level upgrade the player owns, with what owning it unlocks (taken
// from its settings when made).
class BaseLevelUpgrade final : public GlobalStatModificator {
public:
    BaseLevelUpgrade(const BaseLevelUpgradeItemSettings& settings, std::int32_t amount, std::int64_t totalReceived,
                     bool wasEverCollected, bool isNew, std::int32_t level, std::int32_t statLevel)
        : GlobalStatModificator(settings, amount, totalReceived, wasEverCollected, isNew, level, statLevel),
          _unlocksOnPurchase(settings.UnlocksOnPurchase()) {}

    const BaseLevelUpgradeItemSettings::UnlockList& UnlocksOnPurchase() const { return _unlocksOnPurchase; }

private:
    BaseLevelUpgradeItemSettings::UnlockList _unlocksOnPurchase;
};

}  // namespace Tundralis
