#pragma once

#include <string>

#include "items/ItemId.h"
#include "items/rewards/RewardSettings.h"

namespace Tundralis {

// An amount of one item granted with a chance (a fraction from 0 to 1).
class RandomChanceForItemsRewardSettings final : public RewardSettings {
public:
    RandomChanceForItemsRewardSettings() = default;
    // Built in code; the id stays 0.
    RandomChanceForItemsRewardSettings(ItemId itemId, int amount, float percent);

    RewardType Type() const override { return RewardType::RandomChanceForItems; }
    void OnAfterDeserialize() override;

    ItemId GetItemId() const { return _parsedItemId; }
    int Amount() const { return amount; }
    float Percent() const { return percent; }

    // Authored fields.
    std::string itemId;
    int amount = 0;
    float percent = 0.0f;

private:
    ItemId _parsedItemId = ItemId::Undefined;
};

}  // namespace Tundralis
