#pragma once

#include <vector>

#include "items/rewards/RandomAmountOfItemsOfCategoryRewardSettings.h"
#include "items/rewards/Reward.h"

namespace Tundralis {

// One item of the category in an amount drawn from min to max, both included.
class RandomAmountOfItemsOfCategoryReward final : public Reward {
public:
    // The serialized record may be null.
    RandomAmountOfItemsOfCategoryReward(const RandomAmountOfItemsOfCategoryRewardSettings& settings, const RewardsSerializable* serialized, const Context& context);

protected:
    std::vector<ItemTypeAmountPair> Generate() override;

private:
    RandomAmountOfItemsOfCategoryRewardSettings _settings;
};

}  // namespace Tundralis
