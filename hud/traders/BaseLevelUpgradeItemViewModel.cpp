#include "hud/traders/BaseLevelUpgradeItemViewModel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftingItem.h"
#include "crafting/ItemCraftSettings.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "hud/traders/BaseLevelUpgradeCraftItemViewModel.h"
#include "hud/traders/BigCrafterRequiredItemViewModel.h"
#include "items/catalogue/GlobalStatModificatorSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/GlobalStatModificator.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "spine/time/TimeModel.h"
#include "upgrades/ISkipTimeWindows.h"

namespace Tundralis::UI {

namespace {
// Within what a time span holds: a broken save's done time cannot overflow the text.
constexpr double kBaseLevelUpgradeRowSpanSeconds = 9.0e11;
}  // namespace

BaseLevelUpgradeItemViewModel::BaseLevelUpgradeItemViewModel(const BaseLevelUpgradeItemContext& context, WorkshopId workshop,
                                                             ClaimStarting claimStarting, CraftClaimed craftClaimed,
                                                             BaseLevelUpgradeItemFlags flags)
    : _c(context),
      _workshopId(workshop),
      _claimStarting(std::move(claimStarting)),
      _craftClaimed(std::move(craftClaimed)),
      _flags(flags) {
    _startButtonLabel.SetValue(_flags.isUpgrade ? UpgradeLabel : BuildLabel);
    _showUpgradeArrow.SetValue(false);
    _showNewUpgradeNotification.SetValue(_flags.showNewUpgradeNotification);
    _isMaxLevelReached.SetValue(_flags.isMaxLevelReached);

    _recipe = dynamic_cast<const GlobalStatModificatorItemCraftSettings*>(
        _c.recipes != nullptr ? _c.recipes->GetUpgradableItem(workshop) : nullptr);
    if (_recipe == nullptr) {
        Brask::BraskLogger::LogError(
            Brask::TextFormat::Format("There are no craft settings for id: {0}", static_cast<int>(workshop)));
        return;
    }
    _product = _recipe->ItemId();

    const GlobalStatModificator* owned = _c.stats != nullptr ? _c.stats->GetGlobalStatModificator(_product) : nullptr;
    int level = 0;
    int gain = 0;
    if (_flags.isUpgrade && owned != nullptr) {
        level = owned->Level() + 1;
        gain = _recipe->StatGain();
    } else if (const auto* item = dynamic_cast<const GlobalStatModificatorSettings*>(
                   _c.items != nullptr ? _c.items->Get(_product, true) : nullptr)) {
        level = item->StartingLevel();
        gain = item->StartingStatValue();
    }
    _resultingItemViewModel =
        std::make_shared<BaseLevelUpgradeCraftItemViewModel>(_c.items, _c.backgrounds, _c.statsSettings, _product, level, gain);
    if (_c.inventory != nullptr)
        for (const ItemCraftRequirement& entry : _recipe->Requirements().AllItems())
            _requiredItemsViewModels.push_back(std::make_shared<BigCrafterRequiredItemViewModel>(
                entry, CraftItemLook::Of(_c.items, _c.backgrounds, entry.Id), *_c.inventory, _c.itemSource));

    // A locked row shows its offer and follows nothing.
    if (_flags.isLocked || _c.crafts == nullptr) return;
    if (const ICraftingItem* record = _c.crafts->GetCraftingItem(_workshopId))
        _currentState.SetValue(record->IsCrafted() ? TraderWindowItemState::Completed : TraderWindowItemState::InProgress);
    if (_currentState.Value() == TraderWindowItemState::InProgress) UpdateProgress();
    if (_c.time != nullptr)
        _frameTick = Engine::Subscription(_c.time->FrameTick, _alive.Guard([this](int) {
            if (_currentState.Value() == TraderWindowItemState::InProgress) UpdateProgress();
        }));
    _craftStarted = Engine::Subscription(_c.crafts->CraftStarted(), _alive.Guard([this](WorkshopId id, ItemId) {
        OnCraftEvent(id, TraderWindowItemState::InProgress);
    }));
    _craftFinished = Engine::Subscription(_c.crafts->CraftFinished(), _alive.Guard([this](WorkshopId id, ItemId) {
        OnCraftEvent(id, TraderWindowItemState::Completed);
    }));
    _craftedItemsClaimed = Engine::Subscription(_c.crafts->CraftedItemsClaimed(), _alive.Guard([this](WorkshopId id, ItemId, int) {
        OnCraftEvent(id, TraderWindowItemState::Idle);
    }));
}

void BaseLevelUpgradeItemViewModel::OnCraftEvent(WorkshopId workshop, TraderWindowItemState state) {
    if (_disposed || workshop != _workshopId) return;
    _currentState.SetValue(state);
    if (state == TraderWindowItemState::InProgress) UpdateProgress();
}

void BaseLevelUpgradeItemViewModel::UpdateProgress() {
    const ICraftingItem* record = _c.crafts != nullptr ? _c.crafts->GetCraftingItem(_workshopId) : nullptr;
    if (record == nullptr || _c.time == nullptr || _recipe == nullptr) return;
    const float left = _c.time->GetSecondsLeft(record->CraftDoneTime());
    const float total = _recipe->Duration();
    // A zero duration (broken data) reads as done, never a division by zero.
    _progress.SetValue(total > 0.0f ? 1.0f - left / total : 1.0f);
    const double whole =
        std::clamp(std::ceil(static_cast<double>(left)), -kBaseLevelUpgradeRowSpanSeconds, kBaseLevelUpgradeRowSpanSeconds);
    const auto seconds = static_cast<std::int64_t>(whole);
    // The text is built only when the whole seconds change, not every frame.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

void BaseLevelUpgradeItemViewModel::HandleStartButtonClick() {
    if (_disposed || _recipe == nullptr || _c.inventory == nullptr) return;
    std::vector<ItemTypeAmountPair> missing;
    for (const ItemCraftRequirement& entry : _recipe->Requirements().AllItems())
        if (!_c.inventory->HasEnough(entry.Id, entry.Amount)) missing.emplace_back(entry.Id, entry.Amount);
    if (!missing.empty()) {
        if (_c.showGetMoreItems) _c.showGetMoreItems(missing, GetMorePlacement);
        return;
    }
    if (_flags.isLocked || _c.crafts == nullptr || _c.crafts->GetCraftingItem(_workshopId) != nullptr) return;
    _c.crafts->StartCraft(_workshopId, Source, Source, false);
}

void BaseLevelUpgradeItemViewModel::HandleSkipButtonClick() {
    if (!_disposed && _c.skipWindows != nullptr) _c.skipWindows->ShowCraftSkip(_workshopId);
}

void BaseLevelUpgradeItemViewModel::HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon,
                                                           IResourcesFlightDestination*) {
    if (_disposed || _recipe == nullptr || _c.crafts == nullptr) return;
    // Only a finished craft is claimed: anything else must not count as traded.
    const ICraftingItem* record = _c.crafts->GetCraftingItem(_workshopId);
    if (record == nullptr || !record->IsCrafted()) return;
    // The window rebuilds its rows from the callback, this one included: what is needed after it is taken first.
    const CraftClaimed craftClaimed = _craftClaimed;
    const auto focus = _c.focus;
    const bool firstBuild = !_flags.isUpgrade;
    const ItemId product = _product;
    const WorkshopId workshop = _workshopId;
    // The claimed items fly from this row's icon, so it is handed over before the claim.
    if (_claimStarting) _claimStarting(claimedItemIcon);
    _c.crafts->ClaimGlobalStatModificatorItemResult(workshop, *_recipe, Source);
    if (craftClaimed) craftClaimed(claimedItemIcon, workshop);
    if (firstBuild && focus) focus(product);
}

void BaseLevelUpgradeItemViewModel::HandleFocusButtonClick() {
    if (!_disposed && _c.focus && _product != ItemId::Undefined) _c.focus(_product);
}

void BaseLevelUpgradeItemViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.Kill();
    _frameTick.Reset();
    _craftStarted.Reset();
    _craftFinished.Reset();
    _craftedItemsClaimed.Reset();
    for (const auto& cell : _requiredItemsViewModels) cell->Dispose();
}

}  // namespace Tundralis::UI
