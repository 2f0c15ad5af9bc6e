/*
 * Supplies the fixed pair for Reward when no saved list exists. Build runs in this constructor
 * because Generate needs _settings to be ready.
 */
#include "items/rewards/ItemReward.h"

namespace Tundralis {

ItemReward::ItemReward(const ItemRewardSettings& settings, const RewardsSerializable* serialized,
                       const Context& context)
    : Reward(settings.Id(), context), _settings(settings) {
    Build(serialized);
}

std::vector<ItemTypeAmountPair> ItemReward::Generate() {
    if (_settings.GetItemId() == ItemId::Undefined) return {};
    return {ItemTypeAmountPair(_settings.GetItemId(), _settings.Amount())};
}

}  // namespace Tundralis
