/*
 * Turns one workshop's crafting record into three reactive values: state, progress and time-left
 * text. Follow reads the record once; after that craft events move the state, and frame ticks
 * refresh the numbers while it is InProgress. Both paths meet in UpdateProgress, which fetches the
 * record afresh on each call, so no copy of the done time is held here. Lacking stands apart: it
 * only compares requirements with the inventory.
 */
#include "hud/traders/TraderRowCraft.h"

#include <algorithm>
#include <cmath>

#include "crafting/CraftModel.h"
#include "crafting/CraftRequirements.h"
#include "crafting/ICraftingItem.h"
#include "crafting/ItemCraftSettings.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "items/inventory/InventoryModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

namespace {
// Within what a time span holds: a broken save's done time cannot overflow the text.
constexpr double TraderRowCraftSpanSeconds = 9.0e11;
}  // namespace

// The craft model, time model and recipe are held as plain pointers, so they must live until Stop.
// With no record the state keeps its value, which is Idle on a fresh object.
void TraderRowCraft::Follow(CraftModel& crafts, TimeModel* time, WorkshopId workshop, const ItemCraftSettings& recipe) {
    _crafts = &crafts;
    _time = time;
    _workshop = workshop;
    _recipe = &recipe;
    if (const ICraftingItem* record = crafts.GetCraftingItem(workshop))
        _state.SetValue(record->IsCrafted() ? TraderWindowItemState::Completed : TraderWindowItemState::InProgress);
    // Fills the numbers at once, so a row opened in mid-craft does not wait for the first tick.
    if (_state.Value() == TraderWindowItemState::InProgress) UpdateProgress();
    if (time != nullptr)
        _frameTick = Engine::Subscription(time->FrameTick, _alive.Guard([this](int) {
            if (_state.Value() == TraderWindowItemState::InProgress) UpdateProgress();
        }));
    _craftStarted = Engine::Subscription(crafts.CraftStarted(), _alive.Guard([this](WorkshopId id, ItemId) {
        OnCraftEvent(id, TraderWindowItemState::InProgress);
    }));
    _craftFinished = Engine::Subscription(crafts.CraftFinished(), _alive.Guard([this](WorkshopId id, ItemId) {
        OnCraftEvent(id, TraderWindowItemState::Completed);
    }));
    _craftedItemsClaimed = Engine::Subscription(crafts.CraftedItemsClaimed(), _alive.Guard([this](WorkshopId id, ItemId, int) {
        OnCraftEvent(id, TraderWindowItemState::Idle);
    }));
}

// Also run by the destructor, so it must stay harmless when repeated after an explicit call.
void TraderRowCraft::Stop() {
    _alive.Kill();
    _frameTick.Reset();
    _craftStarted.Reset();
    _craftFinished.Reset();
    _craftedItemsClaimed.Reset();
}

void TraderRowCraft::OnCraftEvent(WorkshopId workshop, TraderWindowItemState state) {
    // The events name their workshop; one for another workshop leaves this row alone.
    if (workshop != _workshop) return;
    _state.SetValue(state);
    if (state == TraderWindowItemState::InProgress) UpdateProgress();
}

void TraderRowCraft::UpdateProgress() {
    const ICraftingItem* record = _crafts != nullptr ? _crafts->GetCraftingItem(_workshop) : nullptr;
    if (record == nullptr || _time == nullptr || _recipe == nullptr) return;
    const float total = _recipe->Duration();
    // With a duration of 60 s and 15 s left, the progress becomes 1 - 15 / 60 = 0.75.
    const float left = _time->GetSecondsLeft(record->CraftDoneTime());
    // A zero duration (broken data) reads as done, never a division by zero.
    _progress.SetValue(total > 0.0f ? 1.0f - left / total : 1.0f);
    // Rounds up, so 14.2 s left counts as 15. The clamp must come before the cast below, because
    // converting a double outside the int64 range is undefined.
    const double whole =
        std::clamp(std::ceil(static_cast<double>(left)), -TraderRowCraftSpanSeconds, TraderRowCraftSpanSeconds);
    const auto seconds = static_cast<std::int64_t>(whole);
    // The text is built only when the whole seconds change, not every frame.
    if (seconds == _shownSeconds) return;
    // The starting INT64_MIN lies outside the clamped range, so the first call that gets this far
    // writes the text.
    _shownSeconds = seconds;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

// Each requirement is judged by itself, and the listed amount is the need, not the gap: needing 5
// with 3 held lists 5. An empty result means nothing is short.
std::vector<ItemTypeAmountPair> TraderRowCraft::Lacking(const CraftRequirements& requirements, InventoryModel& inventory) {
    std::vector<ItemTypeAmountPair> lacking;
    for (const ItemCraftRequirement& requirement : requirements.AllItems())
        if (!inventory.HasEnough(requirement.Id, requirement.Amount)) lacking.emplace_back(requirement.Id, requirement.Amount);
    return lacking;
}

}  // namespace Tundralis::UI
