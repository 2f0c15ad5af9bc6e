/*
 * Adapts crafts, idle loot, loot deliveries and progressables to the shared skip offer. Each kind
 * hands the base a completion time provider for its timer, reads its advert and gem seconds from
 * the remote configuration, and then calls Start. When the base grants a skip, it comes back
 * through SkipTime, which forwards it to the model that owns the timer.
 */
#include "crafting/CraftModel.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "framework/RemoteGameConfig.h"
#include "upgrades/skiptime/IdleLootSkipTimeViewModelBase.h"
#include "upgrades/skiptime/SkipCraftTimeViewModel.h"
#include "upgrades/skiptime/SkipIdleLootTimeViewModel.h"
#include "upgrades/skiptime/SkipLootDeliveryTimeViewModel.h"
#include "upgrades/skiptime/SkipProgressableUpgradeTimeViewModel.h"

namespace Tundralis {

// ---- crafts ----

SkipCraftTimeViewModel::SkipCraftTimeViewModel(SkipTimeOfferContext context, WorkshopId workshop, CraftModel& crafts)
    : SkipTimeViewModelBase(std::move(context), _provider), _provider(crafts, workshop), _workshop(workshop), _crafts(crafts) {
    // The seconds are read and stored once per offer, in contrast to the gem rate, which the base
    // reads again at each price update. They must be set before Start, which builds the texts and
    // prices from them.
    if (workshop == WorkshopId::Workbench_Axe) {
        _forAd = RemoteSeconds(Remote().gatheringToolUpgradeSkipTimeForAd);
        _forGems = RemoteSeconds(Remote().gatheringToolUpgradeSkipTimeForTicket);
    } else if (workshop == WorkshopId::Workbench_Shovel) {
        _forAd = RemoteSeconds(Remote().shovelToolUpgradeSkipTimeForAd);
        _forGems = RemoteSeconds(Remote().shovelToolUpgradeSkipTimeForTicket);
    } else {
        _forAd = RemoteSeconds(Remote().craftSkipTimeForAd);
        _forGems = RemoteSeconds(Remote().craftSkipTimeForTicket);
    }
    Start();
}

// The two workshops with their own seconds also have their own placements, so a workshop added to
// the constructor's branches may need one here as well.
std::string SkipCraftTimeViewModel::AdPlacement() const {
    if (_workshop == WorkshopId::Workbench_Axe) return "rew_SkipToolUpgradeTime";
    if (_workshop == WorkshopId::Workbench_Shovel) return "rew_SkipShovelUpgradeTime";
    return "rew_SkipCraftTime";
}

void SkipCraftTimeViewModel::SkipTime(std::int64_t secondsToSkip, bool withAds) {
    _crafts.SkipTime(_workshop, secondsToSkip, withAds, true);
}

// ---- idle loot ----

IdleLootSkipTimeViewModelBase::IdleLootSkipTimeViewModelBase(SkipTimeOfferContext context,
                                                             const IActiveIdleLootGeneratorsGroup* timer)
    : SkipTimeViewModelBase(std::move(context), _provider), _provider(timer) {
    // Start is left to the derived constructors below: while this one runs, virtual calls cannot
    // reach their overrides yet.
    _forAd = RemoteSeconds(Remote().idleLootSkipTimeForAd);
    _forGems = RemoteSeconds(Remote().idleLootSkipTimeForTicket);
}

// The group is looked up once to serve as the timer, while skips go to the model by group id.
SkipIdleLootTimeViewModel::SkipIdleLootTimeViewModel(SkipTimeOfferContext context, IdleLootGeneratorGroupId group,
                                                     IdleLootModel& idleLoot)
    : IdleLootSkipTimeViewModelBase(std::move(context), idleLoot.GetGeneratorGroup(group)),
      _group(group),
      _idleLoot(idleLoot) {
    Start();
}

void SkipIdleLootTimeViewModel::SkipTime(std::int64_t secondsToSkip, bool withAds) {
    _idleLoot.SkipTime(_group, secondsToSkip, withAds);
}

// ---- loot deliveries ----

SkipLootDeliveryTimeViewModel::SkipLootDeliveryTimeViewModel(SkipTimeOfferContext context, SerializableGuid source,
                                                             LootDeliveryGeneratorModel& deliveries)
    : IdleLootSkipTimeViewModelBase(std::move(context), deliveries.GetGeneration(source)),
      _source(std::move(source)),
      _deliveries(deliveries) {
    // Bases are initialized before members, so the generation was looked up with source while it
    // was still intact; only then was it moved into _source.
    Start();
}

void SkipLootDeliveryTimeViewModel::SkipTime(std::int64_t secondsToSkip, bool withAds) {
    _deliveries.SkipTime(_source, secondsToSkip, withAds);
}

// ---- progressables ----

SkipProgressableUpgradeTimeViewModel::SkipProgressableUpgradeTimeViewModel(SkipTimeOfferContext context,
                                                                           ProgressableId id,
                                                                           IProgressableUpgradeSkips& progressables)
    : SkipTimeViewModelBase(std::move(context), _provider), _provider(progressables, id), _id(id), _progressables(progressables) {
    // The provider was built from the same interface and id that SkipTime uses, so the time shown
    // and the time skipped belong to one progressable.
    _forAd = RemoteSeconds(Remote().progressableUpgradeSkipTimeForAd);
    _forGems = RemoteSeconds(Remote().progressableUpgradeSkipTimeForTicket);
    Start();
}

void SkipProgressableUpgradeTimeViewModel::SkipTime(std::int64_t secondsToSkip, bool withAds) {
    _progressables.SkipTime(_id, secondsToSkip, withAds);
}

}  // namespace Tundralis
