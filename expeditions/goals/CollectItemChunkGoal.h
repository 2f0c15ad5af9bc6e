#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/CollectItemChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {
class InventoryModel;
}

namespace Tundralis::Gameplay {

// Pick up the one collectable lying on the goal's spawn point; its icon is
// the goal item's.
class CollectItemChunkGoal : public ChunkGoalT<CollectItemChunkGoalSettings> {
public:
    using GoalBase = ChunkGoalT<CollectItemChunkGoalSettings>;
    ENGINE_CLASS(CollectItemChunkGoal, GoalBase)
    CollectItemChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models);

    bool CheckCompletionInternal() const override { return _isCollected; }
    std::pair<std::int32_t, std::int32_t> GetProgress() const override { return {_isCollected ? 1 : 0, 1}; }
    // The item's icon; empty once the goal is disposed or without the item.
    const std::string& GetIcon() const override;
    // 1 marks the goal collected without Completed (the display's activation raises it).
    void LoadProgress(std::int32_t currentValue) override;
    void Dispose() override { _inventoryModel = nullptr; }

    // The handler's call when the goal's collectable is picked up.
    void SpawnableCollected();
    bool IsCollected() const { return _isCollected; }

private:
    bool _isCollected = false;
    InventoryModel* _inventoryModel = nullptr;
};

}  // namespace Tundralis::Gameplay
