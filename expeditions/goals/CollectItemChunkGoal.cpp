/*
 * Holds one goal's collected state, set either by a saved value of 1 or by a live pick-up, and
 * uses a flag to keep completion from being reported twice.
 */
#include "expeditions/goals/CollectItemChunkGoal.h"

#include "items/IItem.h"
#include "items/inventory/InventoryModel.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis::Gameplay {

CollectItemChunkGoal::CollectItemChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models)
    : GoalBase(settings, models), _inventoryModel(models.Get<InventoryModel>(true)) {}

const std::string& CollectItemChunkGoal::GetIcon() const {
    // Static because the getter returns a reference, which must stay valid after the call.
    static const std::string none;
    if (_inventoryModel == nullptr) return none;
    const IItem* item = _inventoryModel->Get(_settings.ItemId());
    return item != nullptr ? item->Icon() : none;
}

void CollectItemChunkGoal::LoadProgress(std::int32_t currentValue) {
    OnProgressChanged();
    if (currentValue == 1 && !_isCompletedEventInvoked) {
        _isCompletedEventInvoked = true;
        _isCollected = true;
    }
}

void CollectItemChunkGoal::SpawnableCollected() {
    _isCollected = true;
    OnProgressChanged();
    // After LoadProgress(1) the flag is already set, so a later pick-up only reports progress.
    if (_isCompletedEventInvoked) return;
    _isCompletedEventInvoked = true;
    OnGoalCompleted();
}

}  // namespace Tundralis::Gameplay
