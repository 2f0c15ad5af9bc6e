#pragma once

#include <string>

#include "items/ItemId.h"
#include "items/rewards/RewardSettings.h"

namespace Tundralis {

// A fixed amount of one item.
class ItemRewardSettings final : public RewardSettings {
public:
    ItemRewardSettings() = default;
    // Built in code; the id stays 0.
    ItemRewardSettings(ItemId itemId, int amount);

    RewardType Type() const override { return RewardType::Items; }
    void OnAfterDeserialize() override;

    ItemId GetItemId() const { return _parsedItemId; }
    int Amount() const { return amount; }

    // Authored fields.
    std::string itemId;
    int amount = 0;

private:
    ItemId _parsedItemId = ItemId::Undefined;
};

}  // namespace Tundralis
