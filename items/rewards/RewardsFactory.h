#pragma once

#include <memory>
#include <vector>

#include "items/rewards/Reward.h"
#include "items/rewards/RewardsSerializable.h"

namespace Tundralis {

class IResourcesPool;
class InventoryModel;
class RewardSettings;
class RewardsSettings;
class ScenesModel;
class SettingsModel;

// Turns one feature's reward ids or saved records into reward objects.
class RewardsFactory {
public:
    // The item catalogue and the recipe book come from the local settings;
    // the pool may be null (random resource rewards then have no candidate).
    RewardsFactory(InventoryModel& inventoryModel, ScenesModel* scenesModel, SettingsModel& settingsModel,
                   const RewardsSettings& rewardsSettings, const IResourcesPool* resourcePool);
    // Over a given context (its inventory is required).
    RewardsFactory(const Reward::Context& context, const RewardsSettings& rewardsSettings);

    // Fresh draws; missing ids are skipped (the table logs them).
    std::vector<std::unique_ptr<Reward>> CreateRewards(const std::vector<int>& rewardsIds) const;
    // The saved items where a record keeps them.
    std::vector<std::unique_ptr<Reward>> CreateRewards(const std::vector<RewardsSerializable>& serializedRewards) const;
    // Null for a kind this factory does not make; the record may be null.
    std::unique_ptr<Reward> CreateReward(const RewardSettings& rewardSettings,
                                         const RewardsSerializable* serializedReward) const;

private:
    Reward::Context _context;
    const RewardsSettings& _rewardsSettings;
};

}  // namespace Tundralis
