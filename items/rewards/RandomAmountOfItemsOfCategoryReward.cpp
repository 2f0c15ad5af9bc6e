/*
 * Draws one item of a category and then its amount, unless Reward::Build finds a saved list. Build
 * is called from this constructor, after _settings exists, because Generate reads it.
 */
#include "items/rewards/RandomAmountOfItemsOfCategoryReward.h"

#include <utility>

#include "framework/TextFormat.h"
#include "items/ItemsLog.h"
#include "platform/core/Random.h"

namespace Tundralis {

RandomAmountOfItemsOfCategoryReward::RandomAmountOfItemsOfCategoryReward(
    const RandomAmountOfItemsOfCategoryRewardSettings& settings, const RewardsSerializable* serialized,
    const Context& context)
    : Reward(settings.Id(), context), _settings(settings) {
    Build(serialized);
}

std::vector<ItemTypeAmountPair> RandomAmountOfItemsOfCategoryReward::Generate() {
    int min = _settings.MinAmount();
    int max = _settings.MaxAmount();
    // Bounds authored the wrong way round are reported and still used: 5 and 2 become 2 to 5.
    if (max < min) {
        ItemsLog::Error(Brask::TextFormat::Format("MaxAmount ({0}) < MinAmount ({1}) for reward id {2}.", max, min,
                                                  _settings.Id()));
        std::swap(min, max);
    }
    const std::vector<ItemId> candidates = CategoryCandidates(_settings.GetItemCategory(), std::nullopt);
    if (candidates.empty()) {
        LogNoCandidate();
        return {};
    }
    // The candidate first, then the amount, so both bounds can come out.
    const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    // The upper end of Range is exclusive: for 2 to 5 it is called with 2 and 6.
    const int amount = Engine::Random::Range(min, max + 1);
    if (amount <= 0) return {};
    return {ItemTypeAmountPair(candidates[static_cast<size_t>(index)], amount)};
}

}  // namespace Tundralis
