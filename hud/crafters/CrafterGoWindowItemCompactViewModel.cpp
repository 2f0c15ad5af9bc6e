/*
 * Follows the craft record of one workshop and derives its display state. The constructor reads
 * the recipe, icon and count once, computes the first state, and subscribes to the seconds tick
 * only for a craft still running. Each tick then recomputes state and progress while the entry is
 * visible.
 */
#include "hud/crafters/CrafterGoWindowItemCompactViewModel.h"

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftingItem.h"
#include "crafting/ItemCraftSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

CrafterGoWindowItemCompactViewModel::CrafterGoWindowItemCompactViewModel(const CrafterWindowContext& context,
                                                                         WorkshopId workshop)
    : _crafts(context.crafts), _time(context.time), _workshop(workshop) {
    const ICraftingItem* record = _crafts != nullptr ? _crafts->GetCraftingItem(workshop) : nullptr;
    // Without a record there is no state and no tick, so UpdateState, which uses _crafts
    // unchecked, runs only when _crafts is not null.
    if (record == nullptr) return;
    const ItemCraftSettings* recipe = nullptr;
    // Items on the fallback list get their recipe by workshop, the others by item id. With no
    // recipe the duration stays 0.
    if (context.recipes != nullptr)
        recipe = CraftSettings::IsInFallbackList(record->ItemId()) ? context.recipes->Get(workshop)
                                                                    : context.recipes->Get(record->ItemId(), true);
    if (recipe != nullptr) {
        _duration = recipe->Duration();
        _isBigCrafterRecipe = dynamic_cast<const BigCrafterItemCraftSettings*>(recipe) != nullptr;
    }
    if (const ItemSettings* item = context.items != nullptr ? context.items->Get(record->ItemId(), true) : nullptr)
        _icon = item->Icon();
    _countText = std::to_string(record->Count());
    // Has to run before the return below, or an already finished craft would never get its
    // finished state.
    UpdateState();
    // A finished craft never changes again.
    if (record->IsCrafted() || _time == nullptr) return;
    _secondsTick = Engine::Subscription(_time->SecondsTick, [this](int) {
        // Hidden entries skip the work; once visible again they catch up on the next tick.
        if (_isVisible) UpdateState();
    });
}

void CrafterGoWindowItemCompactViewModel::UpdateState() {
    const ICraftingItem* record = _crafts->GetCraftingItem(_workshop);
    // Claimed meanwhile: the strip is rebuilt without it.
    if (record == nullptr) return;
    const bool complete = record->IsCrafted();
    _isInProgressStateVisible.SetValue(!complete);
    _isCompleteStateVisible.SetValue(complete);
    if (complete || _time == nullptr) return;
    // For example, a duration of 30 with count 4 gives 120 in total, and 30 seconds left reads as
    // 1 - 30/120 = 0.75. For a big crafter the total stays 30, whatever the count.
    const float total = _isBigCrafterRecipe ? _duration : _duration * static_cast<float>(record->Count());
    const float left = _time->GetSecondsLeft(record->CraftDoneTime());
    // A zero duration (broken data) reads as done, never a division by zero.
    _progress.SetValue(total > 0.0f ? 1.0f - left / total : 1.0f);
}

}  // namespace Tundralis::UI
