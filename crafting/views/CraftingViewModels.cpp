/*
 * Computes what the HUD's crafting strip shows: the strip follows the craft model's events, and
 * each running cell follows the clock. A start, finish or claim outside the tool workbenches
 * recomputes the flags and replaces the whole list of cells, so a cell never has to turn from
 * running to finished by itself. Between such events the seconds tick refreshes a running cell's
 * time, bar and skip flag. Old cells are disposed before they are replaced, which ends their
 * ticks.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/views/CraftingItemViewModel.h"
#include "crafting/views/CraftingItemsViewModel.h"
#include "crafting/views/IExpeditionActivity.h"
#include "crafting/views/IScavengeActivity.h"
#include "crafting/views/IToastPresenter.h"
#include "framework/BraskLogger.h"
#include "framework/RemoteGameConfig.h"
#include "framework/TimeSpan.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Clock.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {
const Brask::RemoteGameConfig& RemoteOf(const CraftingViewsContext& context) {
    return context.remote != nullptr ? *context.remote : RemoteConfigSource::Live();
}
}  // namespace

// ---- a cell ----

CraftingItemViewModel::CraftingItemViewModel(const CraftingViewsContext& context, WorkshopId workshop)
    : _context(context), _workshop(workshop) {
    const ICraftingItem* record = _context.crafts->GetCraftingItem(workshop);
    // Without a record the cell keeps its default values, takes no tick, and UpdateProgress only
    // logs.
    if (record == nullptr) return;
    _hasRecord = true;
    if (_context.items != nullptr)
        if (const ItemSettings* item = _context.items->Get(record->ItemId(), true)) _itemIcon.SetValue(item->Icon());
    _itemsCountText.SetValue(std::to_string(record->Count()));
    if (!record->IsCrafted()) {
        // Fills in the time and bar before the running state is shown.
        UpdateProgress();
        _isCraftingStateVisible.SetValue(true);
        _isCraftingCompleteStateVisible.SetValue(false);
        if (_context.time != nullptr) _secondsTick = Engine::Subscription(_context.time->SecondsTick, [this](int) { UpdateProgress(); });
    } else {
        // A crafted record has nothing left to count, so no tick is taken.
        _isCraftingStateVisible.SetValue(false);
        _isCraftingCompleteStateVisible.SetValue(true);
    }
}

void CraftingItemViewModel::UpdateProgress() {
    // The record is looked up again on each call, as it may be gone since the cell was built; the
    // properties then keep their last values.
    const ICraftingItem* record = _hasRecord ? _context.crafts->GetCraftingItem(_workshop) : nullptr;
    if (record == nullptr) {
        Brask::BraskLogger::LogError("CraftingItemViewModel.UpdateProgress(): _craftingItem is null.");
        return;
    }
    const float left = static_cast<float>(record->CraftDoneTime() - Engine::Clock::UtcNowSeconds());
    const float total = _context.crafts->GetTotalCraftDuration(_workshop);
    // No duration (or no recipe) is a full bar.
    _upgradeProgress.SetValue(total == 0.0f ? 1.0f : 1.0f - left / total);
    // Rounds up and stops at zero: 24.3 seconds left reads as 25, and a finish time already past
    // reads as 0.
    const float whole = std::ceil(left);
    const std::int64_t seconds = whole > 0.0f ? static_cast<std::int64_t>(whole) : 0;
    // The text is built again only when the whole second changes. `_shownSeconds` starts at -1,
    // which no result can equal, so the first call always writes it.
    if (seconds != _shownSeconds) {
        _shownSeconds = seconds;
        _timeLeft.SetValue(TimeModel::RoundTimeSpanToString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
    }
    // Strictly greater: a time left equal to the minimum already hides the skip button.
    _isSkipTimeVisible.SetValue(left > RemoteOf(_context).minTimeLeftToShowSkipButtons);
}

bool CraftingItemViewModel::CheckForVaildArea() const {
    const bool away = (_context.expeditions != nullptr && _context.expeditions->IsExpeditionActive()) ||
                      (_context.scavenges != nullptr && _context.scavenges->IsScavengeActive());
    // Without a toast presenter the click is still refused, just silently.
    if (away && _context.toast != nullptr) _context.toast->ShowToast(LeaveAreaText);
    return !away;
}

void CraftingItemViewModel::HandleSkipTimeClick() {
    if (!CheckForVaildArea()) return;
    if (_context.skipWindows != nullptr) _context.skipWindows->ShowCraftSkip(_workshop);
}

void CraftingItemViewModel::HandleShowWorkshopButtonClick() {
    if (!CheckForVaildArea()) return;
    if (_context.showWorkshop) _context.showWorkshop(_workshop);
}

// ---- the strip ----

CraftingItemsViewModel::CraftingItemsViewModel(const CraftingViewsContext& context) : _context(context) {
    // The first state is built directly, since crafts already in the model raise no event for a
    // strip made later.
    UpdateState();
    UpdateItems();
    CraftModel& crafts = *_context.crafts;
    _subscriptions.emplace_back(crafts.CraftStarted(), [this](WorkshopId workshop, ItemId) { OnCraftEvent(workshop); });
    _subscriptions.emplace_back(crafts.CraftFinished(), [this](WorkshopId workshop, ItemId) { OnCraftEvent(workshop); });
    _subscriptions.emplace_back(crafts.CraftedItemsClaimed(), [this](WorkshopId workshop, ItemId, int) { OnCraftEvent(workshop); });
}

CraftingItemsViewModel::~CraftingItemsViewModel() = default;

bool CraftingItemsViewModel::IsToolWorkbench(WorkshopId workshop) {
    return workshop == WorkshopId::Workbench_Axe || workshop == WorkshopId::Workbench_Shovel;
}

void CraftingItemsViewModel::OnCraftEvent(WorkshopId workshop) {
    if (IsToolWorkbench(workshop)) return;
    UpdateState();
    UpdateItems();
}

// One finished and one running craft give both the bubble and the cogs; a finished one alone gives
// the bubble without the cogs.
CraftingItemsViewModel::CraftingInfo CraftingItemsViewModel::CollectCraftingInfo() const {
    CraftingInfo info;
    for (const auto& entry : _context.crafts->GetAllCraftingItems()) {
        if (IsToolWorkbench(entry.first)) continue;
        info.HasCraftingItems = true;
        if (entry.second.IsCrafted())
            info.HasNotClaimedItems = true;
        else
            info.AreAllItemsCrafted = false;
    }
    return info;
}

void CraftingItemsViewModel::UpdateState() {
    const CraftingInfo info = CollectCraftingInfo();
    _isVisible.SetValue(info.HasCraftingItems);
    _isBubbleVisible.SetValue(info.HasNotClaimedItems);
    _isCogsIconVisible.SetValue(!info.AreAllItemsCrafted);
}

// Views still showing these cells are not told; they change with the next SetValue or when the
// content is hidden.
void CraftingItemsViewModel::DisposeItems() {
    if (_items.Value() == nullptr) return;
    for (const auto& cell : *_items.Value()) cell->Dispose();
    // Emptied in place, without a change.
    _items.Value()->clear();
}

// Makes a new list rather than refilling the old one, so the property gets a different pointer. It
// runs on craft events even while the content is closed.
void CraftingItemsViewModel::UpdateItems() {
    DisposeItems();
    auto cells = std::make_shared<std::vector<std::shared_ptr<ICraftingItemViewModel>>>();
    for (const auto& entry : _context.crafts->GetAllCraftingItems()) {
        const ItemSettings* item = _context.items != nullptr ? _context.items->Get(entry.second.ItemId(), true) : nullptr;
        // Goes by the item's category, not the workshop; an item missing from the catalogue keeps
        // its cell.
        if (item != nullptr && item->Category() == ItemCategory::GatheringTool) continue;
        cells->push_back(std::make_shared<CraftingItemViewModel>(_context, entry.first));
    }
    _items.SetValue(std::move(cells));
}

// Opening builds the cells anew from the current records; closing only disposes them, which stops
// their ticks.
void CraftingItemsViewModel::HandleShowAllButtonClick() {
    _isContentVisible.SetValue(!_isContentVisible.Value());
    DisposeItems();
    if (_isContentVisible.Value()) UpdateItems();
}

void CraftingItemsViewModel::HandleJoystickInput() {
    // Sets false instead of toggling, so repeated input keeps the strip closed.
    _isContentVisible.SetValue(false);
    DisposeItems();
}

void CraftingItemsViewModel::Dispose() {
    // The subscriptions go first, so that no craft event can rebuild the cells after they are
    // disposed.
    _subscriptions.clear();
    DisposeItems();
}

}  // namespace Tundralis
