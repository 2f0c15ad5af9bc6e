#pragma once

#include <vector>

#include "items/rewards/ItemRewardSettings.h"
#include "items/rewards/Reward.h"

namespace Tundralis {

// A fixed amount of one item; an undefined item gives nothing.
class ItemReward final : public Reward {
public:
    // The serialized record may be null.
    ItemReward(const ItemRewardSettings& settings, const RewardsSerializable* serialized, const Context& context);

protected:
    std::vector<ItemTypeAmountPair> Generate() override;

private:
    ItemRewardSettings _settings;
};

}  // namespace Tundralis
