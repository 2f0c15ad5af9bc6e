#pragma once

#include <map>
#include <utility>
#include <vector>

#include "items/ItemId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/BaseLevelUnlocks.h"

namespace Tundralis {

// The unlocks of each base level (those an upgrade item brings when first
// acquired are its own settings'), and the scene object the camera shows for
// each item (kept here: the item settings sit below the upgrades and cannot
// name their objects). Fields: `_baseLevelUpgradeUnlocks` [{"Level",
// "Unlocks"}], `_cameraTargets` [{"ItemId", "CameraTargetId"}].
class BaseLevelUpgradeUnlocksSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(BaseLevelUpgradeUnlocksSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Null when the level has no entry.
    const BaseLevelUnlockList* GetUnlocks(int baseLevel) const;

    // None when the item has no entry (the first entry of an item counts).
    UpgradableObjectId GetCameraTarget(ItemId item) const;

    // For settings made in code; a repeated level or item keeps the first (logged).
    void AddLevel(int level, BaseLevelUnlockList unlocks);
    void AddLevel(BaseLevelUpgradeUnlock entry) { AddLevel(entry.Level, std::move(entry.Unlocks)); }
    void AddCameraTarget(ItemId item, UpgradableObjectId target);

private:
    std::map<int, BaseLevelUnlockList> _byLevel;
    std::map<ItemId, UpgradableObjectId> _cameraTargets;
};

}  // namespace Tundralis
