#pragma once

#include <string>

#include "items/ItemCategory.h"
#include "items/rewards/RewardSettings.h"

namespace Tundralis {

// One item drawn from a category, in an amount drawn from min to max (both included).
class RandomAmountOfItemsOfCategoryRewardSettings final : public RewardSettings {
public:
    RandomAmountOfItemsOfCategoryRewardSettings() = default;
    // Built in code; the id stays 0.
    RandomAmountOfItemsOfCategoryRewardSettings(ItemCategory itemCategory, int minAmount, int maxAmount);

    RewardType Type() const override { return RewardType::RandomAmountOfItemsOfCategory; }
    void OnAfterDeserialize() override;

    ItemCategory GetItemCategory() const { return _parsedCategory; }
    int MinAmount() const { return minAmount; }
    int MaxAmount() const { return maxAmount; }

    // Authored fields.
    std::string itemCategory;
    int minAmount = 0;
    int maxAmount = 0;

private:
    ItemCategory _parsedCategory = ItemCategory::Resource;
};

}  // namespace Tundralis
