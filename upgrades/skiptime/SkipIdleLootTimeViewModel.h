#pragma once

#include "crafting/idleloot/IdleLootCompletionTimeProvider.h"
#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

namespace Tundralis {

class IdleLootModel;

// The offer over an idle-loot group's cycle.
class SkipIdleLootTimeViewModel final : public SkipTimeViewModelBase {
public:
    SkipIdleLootTimeViewModel(SkipTimeOfferContext context, IdleLootGeneratorGroupId group, IdleLootModel& idleLoot);

    std::string AdPlacement() const override { return "rew_SkipIdleLootTime"; }
    std::int64_t TimeToSkipForAd() const override { return _forAd; }
    std::int64_t TimeToSkipForGems() const override { return _forGems; }
    void SkipTime(std::int64_t secondsToSkip, bool withAds) override;

private:
    IdleLootCompletionTimeProvider _provider;
    IdleLootGeneratorGroupId _group;
    IdleLootModel& _idleLoot;
    std::int64_t _forAd = 0;
    std::int64_t _forGems = 0;
};

}  // namespace Tundralis
