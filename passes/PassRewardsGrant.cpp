/*
 * Makes the rewards for a list of ids, applies them during construction and gathers the items they
 * report; Present later hands the same reward objects to a presenter.
 */
#include "passes/PassRewardsGrant.h"

#include "items/rewards/RewardsFactory.h"

namespace Tundralis {

PassRewardsGrant::PassRewardsGrant(const Reward::Context& context, const IResourcesPool* resourcesPool,
                                   const RewardsSettings& settings, const std::vector<int>& rewardIds,
                                   const std::string& source) {
    if (context.inventoryModel == nullptr) return;
    Reward::Context withPool = context;
    withPool.resourcePool = resourcesPool;
    RewardsFactory factory(withPool, settings);
    _rewards = factory.CreateRewards(rewardIds);
    for (const auto& reward : _rewards) {
        reward->Apply(source);
        // Read after Apply; _granted follows the order of the rewards, then of the items within
        // each.
        _granted.insert(_granted.end(), reward->GetItems().begin(), reward->GetItems().end());
    }
}

PassRewardsGrant::~PassRewardsGrant() = default;

void PassRewardsGrant::Present(const Presenter& presenter) const {
    if (!presenter || _granted.empty()) return;
    // The raw pointers stay valid only while this grant lives, so a presenter must not keep them
    // longer.
    std::vector<const Reward*> shown;
    shown.reserve(_rewards.size());
    for (const auto& reward : _rewards) shown.push_back(reward.get());
    presenter(shown);
}

}  // namespace Tundralis
