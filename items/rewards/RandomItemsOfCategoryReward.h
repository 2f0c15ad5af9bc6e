#pragma once

#include <vector>

#include "items/rewards/RandomItemsOfCategoryRewardSettings.h"
#include "items/rewards/Reward.h"

namespace Tundralis {

// A fixed amount of one item drawn from the category's candidates.
class RandomItemsOfCategoryReward final : public Reward {
public:
    // The serialized record may be null.
    RandomItemsOfCategoryReward(const RandomItemsOfCategoryRewardSettings& settings, const RewardsSerializable* serialized, const Context& context);

protected:
    std::vector<ItemTypeAmountPair> Generate() override;

private:
    RandomItemsOfCategoryRewardSettings _settings;
};

}  // namespace Tundralis
