#pragma once

#include <vector>

#include "items/rewards/RandomChanceForItemsRewardSettings.h"
#include "items/rewards/Reward.h"

namespace Tundralis {

// One item granted when a draw from 0 to 1 is at most the chance.
class RandomChanceForItemsReward final : public Reward {
public:
    // The serialized record may be null.
    RandomChanceForItemsReward(const RandomChanceForItemsRewardSettings& settings, const RewardsSerializable* serialized, const Context& context);

protected:
    std::vector<ItemTypeAmountPair> Generate() override;

private:
    RandomChanceForItemsRewardSettings _settings;
};

}  // namespace Tundralis
