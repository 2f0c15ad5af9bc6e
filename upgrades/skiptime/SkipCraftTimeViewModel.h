#pragma once

#include "crafting/CraftCompletionTimeProvider.h"
#include "crafting/WorkshopId.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

namespace Tundralis {

class CraftModel;

// The offer over a workshop's craft: the tool workbenches have their own
// placements and seconds; the crafter's queued slots move with the skip.
class SkipCraftTimeViewModel final : public SkipTimeViewModelBase {
public:
    SkipCraftTimeViewModel(SkipTimeOfferContext context, WorkshopId workshop, CraftModel& crafts);

    std::string AdPlacement() const override;
    std::int64_t TimeToSkipForAd() const override { return _forAd; }
    std::int64_t TimeToSkipForGems() const override { return _forGems; }
    void SkipTime(std::int64_t secondsToSkip, bool withAds) override;

private:
    CraftCompletionTimeProvider _provider;
    WorkshopId _workshop;
    CraftModel& _crafts;
    std::int64_t _forAd = 0;
    std::int64_t _forGems = 0;
};

}  // namespace Tundralis
