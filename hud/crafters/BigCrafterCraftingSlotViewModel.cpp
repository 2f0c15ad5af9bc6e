/*
 * Turns one workshop's crafting record into the state, progress and time text that a slot view
 * binds to. The constructor reads the recipe's look and the starting state, then listens for state
 * changes and frame ticks. Ticks recompute progress only while the slot is in progress. Skip and
 * claim clicks are passed on to the skip windows and the craft model, and after Dispose both do
 * nothing.
 */
#include "hud/crafters/BigCrafterCraftingSlotViewModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftingItem.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/ItemCraftSettings.h"
#include "framework/TimeSpan.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

namespace {
// Within what an int of seconds and a time span hold: a broken save's start time cannot overflow the text.
constexpr double BigCrafterSlotSpanSeconds = 2.0e9;
}  // namespace

BigCrafterCraftingSlotViewModel::BigCrafterCraftingSlotViewModel(const CrafterWindowContext& context, WorkshopId workshop,
                                                                 CrafterId crafter, int slotIndex, CraftClaimed craftClaimed)
    : _c(context), _workshopId(workshop), _crafterId(crafter), _slotIndex(slotIndex), _craftClaimed(std::move(craftClaimed)) {
    // With no craft model nothing is subscribed, so UpdateProgress, which uses the model without a
    // check, is not reached from a tick.
    if (_c.crafts == nullptr) return;
    // A missing recipe, or one of another kind, gives null here; the look then keeps its defaults
    // and progress reads as done.
    _craftSettings = dynamic_cast<const BigCrafterItemCraftSettings*>(_c.recipes != nullptr ? _c.recipes->Get(workshop) : nullptr);
    if (_craftSettings != nullptr) {
        CraftItemLook look = CraftItemLook::Of(_c.items, _c.backgrounds, _craftSettings->ItemId());
        _itemIcon = std::move(look.icon);
        _itemBackground = std::move(look.tierIcon);
        _itemCount = _craftSettings->ItemAmountToCraft();
    }
    _currentState.SetValue(_c.crafts->GetSlotState(_slotIndex, _crafterId, _workshopId));
    if (_c.time != nullptr)
        _frameTick = Engine::Subscription(_c.time->FrameTick, _alive.Guard([this](int) {
            if (_currentState.Value() == SlotState::InProgress) UpdateProgress();
        }));
    _slotStateChanged =
        Engine::Subscription(_c.crafts->SlotStateChanged(), _alive.Guard([this](WorkshopId changed, SlotState state) {
            // The event reports workshops other than this one too, so they are filtered out.
            if (!_disposed && changed == _workshopId) _currentState.SetValue(state);
        }));
}

std::string BigCrafterCraftingSlotViewModel::TimeLeftText(float secondsLeft) {
    // A time already past counts as 0. The upper bound is below 2147483647, the largest 32-bit
    // int, so the cast below cannot overflow.
    const double left = std::clamp(static_cast<double>(secondsLeft), 0.0, BigCrafterSlotSpanSeconds);
    // 125.7 seconds is formatted as 125, while 59.2 is rounded up to 60 and takes the other
    // format.
    if (left >= 60.0) return TimeModel::FormatTimeMinSec(static_cast<int>(left));
    return TimeModel::RoundTimeSpanToString(Brask::TimeSpan::FromSeconds(std::ceil(left)));
}

void BigCrafterCraftingSlotViewModel::UpdateProgress() {
    const ICraftingItem* record = _c.crafts->GetCraftingItem(_workshopId);
    if (_disposed || record == nullptr || _c.time == nullptr) return;
    const float left = _c.time->GetSecondsLeft(record->CraftDoneTime());
    // The recipe's duration is the whole batch's; a zero one (broken data) reads as done.
    const float total = _craftSettings != nullptr ? _craftSettings->Duration() : 0.0f;
    // With a total of 120 seconds and 30 left, progress is 0.75.
    _progress.SetValue(total > 0.0f ? 1.0f - left / total : 1.0f);
    const double clamped = std::clamp(static_cast<double>(left), 0.0, BigCrafterSlotSpanSeconds);
    // From a minute on the text truncates, below it rounds up: the key tells the two apart.
    const auto seconds = static_cast<std::int64_t>(clamped >= 60.0 ? std::floor(clamped) : -std::ceil(clamped));
    // Ticks come far more often than the text changes, so formatting and publishing are skipped
    // while the key stays the same.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _timeLeft.SetValue(TimeLeftText(left));
}

void BigCrafterCraftingSlotViewModel::HandleSkipButtonClick() {
    if (!_disposed && _c.skipWindows != nullptr) _c.skipWindows->ShowCraftSkip(_workshopId);
}

void BigCrafterCraftingSlotViewModel::HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon) {
    if (_disposed || _c.crafts == nullptr) return;
    // Freeing the slot rebuilds the window's slots, which disposes and may free this one: the claim runs on copies.
    CraftModel* crafts = _c.crafts;
    const WorkshopId workshop = _workshopId;
    const CrafterId crafter = _crafterId;
    const int index = _slotIndex;
    CraftClaimed claimed = _craftClaimed;
    // Runs before the claim calls, while the slot that holds the icon has not yet been rebuilt.
    if (claimed) claimed(claimedItemIcon);
    crafts->ClaimCraftResult(workshop, false, nullptr);
    // The result is claimed before the slot is freed. No member may be used from here on, as this
    // object may be gone.
    crafts->ClaimCompletedSlot(index, crafter);
}

void BigCrafterCraftingSlotViewModel::Dispose() {
    // Repeated calls are harmless, which matters because a rebuild can dispose this slot in the
    // middle of a claim.
    if (_disposed) return;
    _disposed = true;
    _alive.Kill();
    _frameTick.Reset();
    _slotStateChanged.Reset();
}

}  // namespace Tundralis::UI
