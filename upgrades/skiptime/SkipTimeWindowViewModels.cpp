/*
 * Ties the shared window logic to four sources of timers: crafts, idle loot, loot deliveries and
 * progressable upgrades. Each constructor checks that its record exists, builds the offer, reads
 * the total duration once and calls Begin, or hides when there is no record. DoneTime looks the
 * record up again at each step, so a moved finish time shows on the next frame and a vanished
 * record reads as 0. The models are held by reference and must outlive the view model.
 */
#include "upgrades/skiptime/SkipTimeWindowViewModels.h"

#include <memory>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "upgrades/skiptime/SkipCraftTimeViewModel.h"
#include "upgrades/skiptime/SkipIdleLootTimeViewModel.h"
#include "upgrades/skiptime/SkipLootDeliveryTimeViewModel.h"
#include "upgrades/skiptime/SkipProgressableUpgradeTimeViewModel.h"

namespace Tundralis {

// ---- crafts ----

SkipCraftTimeWindowViewModel::SkipCraftTimeWindowViewModel(SkipTimeOfferContext context, std::function<void()> hideWindow,
                                                           WorkshopId workshop, CraftModel& crafts)
    : SkipTimeWindowViewModelBase(context, std::move(hideWindow)), _workshop(workshop), _crafts(crafts) {
    // The offer is set before the check, so SkipTimeViewModel() is non-null here even when the
    // window hides at once; the three kinds below leave it null in that case.
    SetOffer(std::make_unique<SkipCraftTimeViewModel>(Context(), workshop, crafts));
    if (crafts.GetCraftingItem(workshop) == nullptr) {
        Hide();
        return;
    }
    // Must precede Begin, whose first step divides by it; left at 0.0, the bar would start full.
    _total = crafts.GetTotalCraftDuration(workshop);
    Begin();
}

std::int64_t SkipCraftTimeWindowViewModel::DoneTime() const {
    const ICraftingItem* record = _crafts.GetCraftingItem(_workshop);
    return record != nullptr ? record->CraftDoneTime() : 0;
}

bool SkipCraftTimeWindowViewModel::ShouldHide() const {
    const ICraftingItem* record = _crafts.GetCraftingItem(_workshop);
    // Tests the record and not the bar, so a craft past its finish time stays shown until
    // IsCrafted() turns true.
    return record == nullptr || record->IsCrafted();
}

// ---- idle loot ----

SkipIdleLootTimeWindowViewModel::SkipIdleLootTimeWindowViewModel(SkipTimeOfferContext context,
                                                                 std::function<void()> hideWindow,
                                                                 IdleLootGeneratorGroupId group, IdleLootModel& idleLoot)
    : SkipTimeWindowViewModelBase(context, std::move(hideWindow)), _group(group), _idleLoot(idleLoot) {
    // The check comes first, so a missing group leaves both the offer and the currency panel null.
    if (idleLoot.GetGeneratorGroup(group) == nullptr) {
        Hide();
        return;
    }
    SetOffer(std::make_unique<SkipIdleLootTimeViewModel>(Context(), group, idleLoot));
    _total = static_cast<double>(idleLoot.GetTimeToFinish(group));
    Begin();
}

std::int64_t SkipIdleLootTimeWindowViewModel::DoneTime() const {
    const auto* record = _idleLoot.GetGeneratorGroup(_group);
    // The 0 also closes the window: with a total of 600 and a clock at 6000, the bar becomes 1 -
    // (0 - 6000) / 600 = 11, and this kind's ShouldHide tests for 1 or more.
    return record != nullptr ? record->DoneTime() : 0;
}

// ---- loot deliveries ----

SkipLootDeliveryTimeWindowViewModel::SkipLootDeliveryTimeWindowViewModel(SkipTimeOfferContext context,
                                                                         std::function<void()> hideWindow,
                                                                         SerializableGuid source,
                                                                         LootDeliveryGeneratorModel& deliveries)
    : SkipTimeWindowViewModelBase(context, std::move(hideWindow)), _source(std::move(source)), _deliveries(deliveries) {
    // Reads the member, since the parameter has already been moved from.
    if (deliveries.GetGeneration(_source) == nullptr) {
        Hide();
        return;
    }
    SetOffer(std::make_unique<SkipLootDeliveryTimeViewModel>(Context(), _source, deliveries));
    _total = static_cast<double>(deliveries.GetModifiedTimeToFinish(_source));
    Begin();
}

std::int64_t SkipLootDeliveryTimeWindowViewModel::DoneTime() const {
    const auto* record = _deliveries.GetGeneration(_source);
    return record != nullptr ? record->DoneTime() : 0;
}

// ---- progressables ----

SkipProgressableUpgradeTimeWindowViewModel::SkipProgressableUpgradeTimeWindowViewModel(
    SkipTimeOfferContext context, std::function<void()> hideWindow, ProgressableId id,
    IProgressableUpgradeSkips& progressables)
    : SkipTimeWindowViewModelBase(context, std::move(hideWindow)), _id(id), _progressables(progressables) {
    const IUpgradingProgressable* record = progressables.GetUpgradingProgressable(id);
    if (record == nullptr) {
        Hide();
        return;
    }
    SetOffer(std::make_unique<SkipProgressableUpgradeTimeViewModel>(Context(), id, progressables));
    // The duration is that of the level being upgraded to, taken from the record now; the record
    // pointer itself is not kept.
    _total = static_cast<double>(progressables.GetUpgradeDuration(id, record->TargetLevel()));
    Begin();
}

std::int64_t SkipProgressableUpgradeTimeWindowViewModel::DoneTime() const {
    const IUpgradingProgressable* record = _progressables.GetUpgradingProgressable(_id);
    return record != nullptr ? record->DoneTime() : 0;
}

bool SkipProgressableUpgradeTimeWindowViewModel::ShouldHide() const {
    const IUpgradingProgressable* record = _progressables.GetUpgradingProgressable(_id);
    // A vanished record counts as finished, and the null test must stay ahead of the IsDone()
    // call.
    return record == nullptr || record->IsDone();
}

}  // namespace Tundralis
