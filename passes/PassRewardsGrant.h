#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "items/rewards/Reward.h"

namespace Tundralis {

class IResourcesPool;
class RewardsSettings;

// Rewards of a pass stage or a daily mission, made from their ids and applied
// at once; they live as long as this, for a presenter to show them. Without the
// context's inventory nothing is made.
class PassRewardsGrant {
public:
    using Presenter = std::function<void(const std::vector<const Reward*>& granted)>;

    PassRewardsGrant(const Reward::Context& context, const IResourcesPool* resourcesPool, const RewardsSettings& settings,
                     const std::vector<int>& rewardIds, const std::string& source);
    ~PassRewardsGrant();

    // The items the rewards gave, in order.
    const std::vector<ItemTypeAmountPair>& Granted() const { return _granted; }
    // Shows the rewards; nothing when no presenter is set or nothing was granted.
    void Present(const Presenter& presenter) const;

private:
    std::vector<std::unique_ptr<Reward>> _rewards;
    std::vector<ItemTypeAmountPair> _granted;
};

}  // namespace Tundralis
