/*
 * Ties the shared idle-loot offer to one generator group, adding only the group's id, its model
 * and the skip itself.
 */
#pragma once

#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "upgrades/skiptime/IdleLootSkipTimeViewModelBase.h"

namespace Tundralis {

class IdleLootModel;

// The offer over an idle-loot group's cycle.
class SkipIdleLootTimeViewModel final : public IdleLootSkipTimeViewModelBase {
public:
    SkipIdleLootTimeViewModel(SkipTimeOfferContext context, IdleLootGeneratorGroupId group, IdleLootModel& idleLoot);

    void SkipTime(std::int64_t secondsToSkip, bool withAds) override;

private:
    IdleLootGeneratorGroupId _group;
    // Held by reference, so the model must outlive the offer.
    IdleLootModel& _idleLoot;
};

}  // namespace Tundralis
