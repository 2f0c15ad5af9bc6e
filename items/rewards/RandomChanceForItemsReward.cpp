/*
 * Makes the chance draw once, while the reward is being built, so the outcome is settled before
 * Apply and a saved list replaces the draw.
 */
#include "items/rewards/RandomChanceForItemsReward.h"

#include "framework/TextFormat.h"
#include "items/ItemsLog.h"
#include "platform/core/Random.h"

namespace Tundralis {

RandomChanceForItemsReward::RandomChanceForItemsReward(const RandomChanceForItemsRewardSettings& settings,
                                                       const RewardsSerializable* serialized, const Context& context)
    : Reward(settings.Id(), context), _settings(settings) {
    Build(serialized);
}

std::vector<ItemTypeAmountPair> RandomChanceForItemsReward::Generate() {
    if (_settings.GetItemId() == ItemId::Undefined) {
        ItemsLog::Error(Brask::TextFormat::Format("Chance reward {0} has no item", _settings.Id()));
        return {};
    }
    // With a chance of 0.25, a draw of 0.25 still grants the item and 0.26 does not.
    if (Engine::Random::Value() > _settings.Percent()) return {};
    return {ItemTypeAmountPair(_settings.GetItemId(), _settings.Amount())};
}

}  // namespace Tundralis
