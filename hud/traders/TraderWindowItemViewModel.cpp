#include "hud/traders/TraderWindowItemViewModel.h"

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
#include "hud/traders/BigCrafterRequiredItemViewModel.h"
#include "hud/windows/CraftResultingItemViewModel.h"
#include "items/inventory/InventoryModel.h"
#include "spine/time/TimeModel.h"
#include "upgrades/ISkipTimeWindows.h"

namespace Tundralis::UI {

namespace {
// Within what a time span holds: a broken save's done time cannot overflow the text.
constexpr double TraderRowSpanSeconds = 9.0e11;
}  // namespace

TraderWindowItemViewModel::TraderWindowItemViewModel(const CrafterWindowContext& context, WorkshopId workshop,
                                                     CraftClaimed craftClaimed, bool isLocked)
    : _c(context), _workshopId(workshop), _craftClaimed(std::move(craftClaimed)), _isLocked(isLocked) {
    if (_c.crafts == nullptr || _c.inventory == nullptr) return;
    _craftSettings = dynamic_cast<const BigCrafterItemCraftSettings*>(_c.recipes != nullptr ? _c.recipes->Get(workshop) : nullptr);
    if (_craftSettings == nullptr) {
        Brask::BraskLogger::LogError(
            Brask::TextFormat::Format("There are no big crafter craft settings for id: {0}", static_cast<int>(workshop)));
        return;
    }
    _resultingItemViewModel = std::make_shared<CraftResultingItemViewModel>(
        CraftItemLook::Of(_c.items, _c.backgrounds, _craftSettings->ItemId()), 1, _craftSettings->ItemAmountToCraft(), false);
    for (const ItemCraftRequirement& requirement : _craftSettings->Requirements().AllItems())
        _requiredItemsViewModels.push_back(std::make_shared<BigCrafterRequiredItemViewModel>(
            requirement, CraftItemLook::Of(_c.items, _c.backgrounds, requirement.Id), *_c.inventory, _c.itemSource));
    if (_isLocked) return;
    _currentState.SetValue(StateOfRecord());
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

TraderWindowItemState TraderWindowItemViewModel::StateOfRecord() const {
    const ICraftingItem* record = _c.crafts->GetCraftingItem(_workshopId);
    if (record == nullptr) return TraderWindowItemState::Idle;
    return record->IsCrafted() ? TraderWindowItemState::Completed : TraderWindowItemState::InProgress;
}

void TraderWindowItemViewModel::OnCraftEvent(WorkshopId workshop, TraderWindowItemState state) {
    if (_disposed || workshop != _workshopId) return;
    _currentState.SetValue(state);
    if (state == TraderWindowItemState::InProgress) UpdateProgress();
}

void TraderWindowItemViewModel::UpdateProgress() {
    const ICraftingItem* record = _c.crafts->GetCraftingItem(_workshopId);
    if (record == nullptr || _c.time == nullptr || _craftSettings == nullptr) return;
    const float total = _craftSettings->Duration();
    const float left = _c.time->GetSecondsLeft(record->CraftDoneTime());
    // A zero duration (broken data) reads as done, never a division by zero.
    _progress.SetValue(total > 0.0f ? 1.0f - left / total : 1.0f);
    const double whole = std::clamp(std::ceil(static_cast<double>(left)), -TraderRowSpanSeconds, TraderRowSpanSeconds);
    const auto seconds = static_cast<std::int64_t>(whole);
    // The text is built only when the whole seconds change, not every frame.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

void TraderWindowItemViewModel::HandleStartButtonClick() {
    if (_disposed || _craftSettings == nullptr) return;
    std::vector<ItemTypeAmountPair> lacking;
    for (const ItemCraftRequirement& requirement : _craftSettings->Requirements().AllItems())
        if (!_c.inventory->HasEnough(requirement.Id, requirement.Amount)) lacking.emplace_back(requirement.Id, requirement.Amount);
    // Short of something: the full amounts of what is short, whether the row could start or not.
    if (!lacking.empty()) {
        if (_c.showGetMoreItems) _c.showGetMoreItems(lacking, GetMorePlacement);
        return;
    }
    if (_isLocked || _c.crafts->GetCraftingItem(_workshopId) != nullptr) return;
    _c.crafts->StartBigCraft(_workshopId, false);
}

void TraderWindowItemViewModel::HandleSkipButtonClick() {
    if (!_disposed && _c.skipWindows != nullptr) _c.skipWindows->ShowCraftSkip(_workshopId);
}

void TraderWindowItemViewModel::HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon, IResourcesFlightDestination*) {
    if (_disposed || _c.crafts == nullptr) return;
    // The callback rebuilds the trader's list, which disposes and may free this row: the claim runs on copies.
    CraftModel* crafts = _c.crafts;
    const WorkshopId workshop = _workshopId;
    CraftClaimed claimed = _craftClaimed;
    if (claimed) claimed(claimedItemIcon);
    crafts->ClaimCraftResult(workshop, false, nullptr);
}

void TraderWindowItemViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.Kill();
    _frameTick.Reset();
    _craftStarted.Reset();
    _craftFinished.Reset();
    _craftedItemsClaimed.Reset();
    for (const auto& cell : _requiredItemsViewModels)
        if (cell != nullptr) cell->Dispose();
    _requiredItemsViewModels.clear();
}

}  // namespace Tundralis::UI
