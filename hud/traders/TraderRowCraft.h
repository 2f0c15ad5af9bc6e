#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/traders/TraderWindowItemState.h"
#include "items/ItemTypeAmountPair.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"

namespace Tundralis {
class CraftModel;
class CraftRequirements;
class InventoryModel;
class ItemCraftSettings;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// The craft a trader's row follows, the same for the trader's rows and the
// base-level upgrades trader's: the state from the workshop's record and the
// craft events, and while the craft runs its progress and time left,
// refreshed on each frame tick (the text only when the whole seconds change).
class TraderRowCraft {
public:
    TraderRowCraft() = default;
    TraderRowCraft(const TraderRowCraft&) = delete;
    TraderRowCraft& operator=(const TraderRowCraft&) = delete;
    ~TraderRowCraft() { Stop(); }

    // Takes the record's state now and follows the workshop from then on; the
    // recipe gives the craft's duration. Without a time model the progress stays.
    void Follow(CraftModel& crafts, TimeModel* time, WorkshopId workshop, const ItemCraftSettings& recipe);
    // No more events or ticks; the values keep what they showed.
    void Stop();

    Brask::Reactive::ReactiveProperty<TraderWindowItemState>& State() { return _state; }
    Brask::Reactive::ReactiveProperty<float>& Progress() { return _progress; }
    Brask::Reactive::ReactiveProperty<std::string>& TimeLeft() { return _timeLeft; }

    // Every requirement the inventory is short of, at its full amount.
    static std::vector<ItemTypeAmountPair> Lacking(const CraftRequirements& requirements, InventoryModel& inventory);

private:
    void OnCraftEvent(WorkshopId workshop, TraderWindowItemState state);
    void UpdateProgress();

    CraftModel* _crafts = nullptr;
    TimeModel* _time = nullptr;
    const ItemCraftSettings* _recipe = nullptr;
    WorkshopId _workshop = WorkshopId::None;
    std::int64_t _shownSeconds = INT64_MIN;
    Brask::Reactive::ReactiveProperty<TraderWindowItemState> _state{TraderWindowItemState::Idle};
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    AliveToken _alive;
    Engine::Subscription _frameTick;
    Engine::Subscription _craftStarted;
    Engine::Subscription _craftFinished;
    Engine::Subscription _craftedItemsClaimed;
};

}  // namespace Tundralis::UI
