#pragma once

namespace Tundralis {

class ILootDeliverable;
class LootDeliveryGeneratorModel;

// The compact progress badge over a delivery source (the loot-delivery compact
// window implements it; without it no badge shows).
class ILootDeliveryBadges {
public:
    virtual ~ILootDeliveryBadges() = default;

    // Nothing when the source's UI owner already holds a window.
    virtual void ShowBadge(LootDeliveryGeneratorModel& model, ILootDeliverable& source) = 0;
    virtual void HideBadge(ILootDeliverable& source) = 0;
};

}  // namespace Tundralis
