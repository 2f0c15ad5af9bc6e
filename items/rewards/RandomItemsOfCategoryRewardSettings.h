#pragma once

#include <string>

#include "items/ItemCategory.h"
#include "items/rewards/ResourceType.h"
#include "items/rewards/RewardSettings.h"

namespace Tundralis {

// A fixed amount of one item drawn from a category.
class RandomItemsOfCategoryRewardSettings final : public RewardSettings {
public:
    RewardType Type() const override { return RewardType::RandomItemsOfCategory; }
    void OnAfterDeserialize() override;

    ItemCategory GetItemCategory() const { return _parsedCategory; }
    ResourceType Filter() const { return _parsedFilter; }
    int Amount() const { return amount; }

    // Authored fields; an empty filter passes every item.
    std::string itemCategory;
    int amount = 0;
    std::string filter;

private:
    ItemCategory _parsedCategory = ItemCategory::Resource;
    ResourceType _parsedFilter = ResourceType::Any;
};

}  // namespace Tundralis
