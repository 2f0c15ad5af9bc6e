/*
 * Picks one item at random from a category, narrowed by the craftable filter, and pairs it with
 * the authored amount. The pick happens during construction unless a saved list is supplied.
 */
#include "items/rewards/RandomItemsOfCategoryReward.h"

#include "platform/core/Random.h"

namespace Tundralis {

RandomItemsOfCategoryReward::RandomItemsOfCategoryReward(const RandomItemsOfCategoryRewardSettings& settings,
                                                         const RewardsSerializable* serialized,
                                                         const Context& context)
    : Reward(settings.Id(), context), _settings(settings) {
    Build(serialized);
}

std::vector<ItemTypeAmountPair> RandomItemsOfCategoryReward::Generate() {
    const std::vector<ItemId> candidates = CategoryCandidates(_settings.GetItemCategory(), _settings.Filter());
    if (candidates.empty()) {
        LogNoCandidate();
        return {};
    }
    // The upper end is exclusive, so 3 candidates give an index from 0 to 2.
    const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    // Given even when the amount is 0: the definition says so.
    return {ItemTypeAmountPair(candidates[static_cast<size_t>(index)], _settings.Amount())};
}

}  // namespace Tundralis
