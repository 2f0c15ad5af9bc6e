#pragma once

#include "crafting/idleloot/IdleLootCompletionTimeProvider.h"
#include "framework/SerializableGuid.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

namespace Tundralis {

class LootDeliveryGeneratorModel;

// The offer over a delivery source's running delivery (the idle-loot seconds and placement).
class SkipLootDeliveryTimeViewModel final : public SkipTimeViewModelBase {
public:
    SkipLootDeliveryTimeViewModel(SkipTimeOfferContext context, SerializableGuid source,
                                  LootDeliveryGeneratorModel& deliveries);

    std::string AdPlacement() const override { return "rew_SkipIdleLootTime"; }
    std::int64_t TimeToSkipForAd() const override { return _forAd; }
    std::int64_t TimeToSkipForGems() const override { return _forGems; }
    void SkipTime(std::int64_t secondsToSkip, bool withAds) override;

private:
    IdleLootCompletionTimeProvider _provider;
    SerializableGuid _source;
    LootDeliveryGeneratorModel& _deliveries;
    std::int64_t _forAd = 0;
    std::int64_t _forGems = 0;
};

}  // namespace Tundralis
