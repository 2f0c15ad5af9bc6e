#pragma once

#include <map>
#include <vector>

#include "items/ItemId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "upgrades/BaseLevelUnlocks.h"

namespace Tundralis {

// The unlocks of each base level, and those each base-level upgrade item
// brings when first acquired (kept here: the item settings sit below the
// upgrades and cannot hold their unlock kinds). Fields: `_baseLevelUpgradeUnlocks`
// [{"Level", "Unlocks"}], `_unlocksOnPurchase` [{"ItemId", "Unlocks"}].
class BaseLevelUpgradeUnlocksSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(BaseLevelUpgradeUnlocksSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Null when the level has no entry.
    const BaseLevelUnlockList* GetUnlocks(int baseLevel) const;
    // Null when the item has no entry (the first entry of an item counts).
    const BaseLevelUnlockList* GetUnlocksOnPurchase(ItemId item) const;

    // For settings made in code; a repeated level or item keeps the first (logged).
    void AddLevel(int level, BaseLevelUnlockList unlocks);
    void AddPurchase(ItemId item, BaseLevelUnlockList unlocks);

private:
    std::map<int, BaseLevelUnlockList> _byLevel;
    std::map<ItemId, BaseLevelUnlockList> _byItem;
};

}  // namespace Tundralis
