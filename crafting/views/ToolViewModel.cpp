/*
 * Turns craft records, the held tool and booster events into the values a tool's HUD view shows.
 * The constructor reads the current state once and then subscribes: craft events refresh the two
 * upgrade flags, tool changes refresh icon and level, and the frame tick moves timer, bar and skip
 * flag while an upgrade runs. Craft events of other workbenches are ignored, and Dispose ends the
 * updates by dropping the subscriptions.
 */
#include "crafting/views/ToolViewModel.h"

#include <cmath>

#include "crafting/CraftModel.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/Workshop.h"
#include "crafting/views/IHeldToolsSource.h"
#include "crafting/views/IToolBooster.h"
#include "framework/RemoteGameConfig.h"
#include "framework/TimeSpan.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Clock.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

// context.crafts must be set. held, booster, boosterChanged and context.time may each be null; the
// values they feed then get no updates from them.
ToolViewModel::ToolViewModel(const CraftingViewsContext& context, Tool tool)
    : _context(context), _tool(tool), _workbench(Workshop::GetWorkshopIdForTool(tool.type)) {
    UpdateCraftingState();
    UpdateTool();
    if (_tool.booster != nullptr) _isBoostActive.SetValue(_tool.booster->IsBoosterActive(_tool.boosterType));
    if (_tool.held != nullptr)
        _subscriptions.emplace_back(_tool.held->AnyToolChangedEvent(), [this](Gameplay::IGatheringTool*) { UpdateTool(); });
    CraftModel& crafts = *_context.crafts;
    auto onCraft = [this](WorkshopId workshop) {
        if (workshop == _workbench) UpdateCraftingState();
    };
    _subscriptions.emplace_back(crafts.CraftStarted(), [onCraft](WorkshopId w, ItemId) { onCraft(w); });
    _subscriptions.emplace_back(crafts.CraftFinished(), [onCraft](WorkshopId w, ItemId) { onCraft(w); });
    _subscriptions.emplace_back(crafts.CraftedItemsClaimed(), [onCraft](WorkshopId w, ItemId, int) { onCraft(w); });
    if (_context.time != nullptr) _subscriptions.emplace_back(_context.time->FrameTick, [this](int) { UpdateProgress(); });
    if (_tool.boosterChanged != nullptr)
        _subscriptions.emplace_back(*_tool.boosterChanged, [this](Gameplay::BoosterType type, bool active) {
            if (type == _tool.boosterType) _isBoostActive.SetValue(active);
        });
}

void ToolViewModel::UpdateCraftingState() {
    const ICraftingItem* record = _context.crafts->GetCraftingItem(_workbench);
    // Without a record both flags are false; with one, exactly one of them is true.
    _isUpgradingStateVisible.SetValue(record != nullptr && !record->IsCrafted());
    _isUpgradingCompleteStateVisible.SetValue(record != nullptr && record->IsCrafted());
}

void ToolViewModel::UpdateTool() {
    const GatheringToolItemSettings* held = _tool.held != nullptr ? _tool.held->HeldToolSettings(_tool.type) : nullptr;
    const ItemSettings* levelZero =
        _context.items != nullptr ? static_cast<const ItemSettings*>(_context.items->GetGatheringToolForLevel(_tool.type, 0)) : nullptr;
    // The level 0 tool counts as no tool: the view hides, while icon and level keep their last
    // values.
    if (held == nullptr || (levelZero != nullptr && held->Id() == levelZero->Id())) {
        _isVisible.SetValue(false);
        return;
    }
    _isVisible.SetValue(true);
    _currentToolIcon.SetValue(held->Icon());
    _currentLevelText.SetValue(std::to_string(held->Level()));
}

std::string ToolViewModel::UpgradeTimeText(float secondsLeft) {
    if (secondsLeft >= 60.0f) return TimeModel::FormatTimeMinSec(static_cast<int>(secondsLeft));
    // Rounds up, so 12.3 gives 13 seconds and 0.2 still gives 1; zero or less gives 0.
    const float whole = std::ceil(secondsLeft);
    return TimeModel::RoundTimeSpanToString(Brask::TimeSpan::FromSeconds(whole > 0.0f ? whole : 0.0));
}

void ToolViewModel::UpdateProgress() {
    if (!_isUpgradingStateVisible.Value()) return;
    const ICraftingItem* record = _context.crafts->GetCraftingItem(_workbench);
    if (record == nullptr) return;
    // Subtracted before the cast: near 1.7 billion a float moves in steps of 128, so casting two
    // such timestamps first would lose the seconds.
    const float left = static_cast<float>(record->CraftDoneTime() - Engine::Clock::UtcNowSeconds());
    const ItemCraftSettings* recipe = _context.crafts->Settings().Get(record->ItemId(), true);
    // A recipe of 30 seconds with a count of 4 makes 120, so 30 seconds left fill the bar to 0.75.
    const float duration = recipe != nullptr ? recipe->Duration() * static_cast<float>(record->Count()) : 0.0f;
    // No recipe or no duration is a full bar, never a division by zero.
    _upgradeProgress.SetValue(duration > 0.0f ? 1.0f - left / duration : 1.0f);
    const float whole = std::ceil(left);
    const std::int64_t seconds = whole > 0.0f ? static_cast<std::int64_t>(whole) : 0;
    // 12.9 and 12.1 both round up to 13, so the text is rebuilt when the second changes, not on
    // every frame.
    if (seconds != _shownSeconds) {
        _shownSeconds = seconds;
        _timeLeft.SetValue(UpgradeTimeText(left));
    }
    const Brask::RemoteGameConfig& remote = _context.remote != nullptr ? *_context.remote : RemoteConfigSource::Live();
    _isSkipTimeVisible.SetValue(left > remote.minTimeLeftToShowSkipButtons);
}

void ToolViewModel::HandleSkipTimeClick() {
    if (_context.skipWindows != nullptr) _context.skipWindows->ShowCraftSkip(_workbench);
}

void ToolViewModel::Dispose() { _subscriptions.clear(); }

}  // namespace Tundralis
