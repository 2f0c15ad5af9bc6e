#pragma once

#include "framework/SerializableGuid.h"
#include "upgrades/skiptime/IdleLootSkipTimeViewModelBase.h"

namespace Tundralis {

class LootDeliveryGeneratorModel;

// The offer over a delivery source's running delivery (the idle-loot seconds and placement).
class SkipLootDeliveryTimeViewModel final : public IdleLootSkipTimeViewModelBase {
public:
    SkipLootDeliveryTimeViewModel(SkipTimeOfferContext context, SerializableGuid source,
                                  LootDeliveryGeneratorModel& deliveries);

    void SkipTime(std::int64_t secondsToSkip, bool withAds) override;

private:
    SerializableGuid _source;
    LootDeliveryGeneratorModel& _deliveries;
};

}  // namespace Tundralis
