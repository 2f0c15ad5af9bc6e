/*
 * Reads the done time from the model's current record; a finished but unclaimed craft still has
 * one.
 */
#include "crafting/CraftCompletionTimeProvider.h"

#include "crafting/CraftModel.h"

namespace Tundralis {

std::int64_t CraftCompletionTimeProvider::GetCompletionTimeStamp() const {
    const ICraftingItem* record = _model.GetCraftingItem(_workshop);
    return record == nullptr ? 0 : record->CraftDoneTime();
}

}  // namespace Tundralis
