#pragma once

#include <utility>
#include <vector>

#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "items/ItemId.h"
#include "platform/core/ClassBase.h"
#include "player/destructibles/ItemDropConfig.h"

namespace Tundralis::Gameplay {

// The settings of the goal "collect this item": the item its collectable gives and the spawn point it lies on.
class CollectItemChunkGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(CollectItemChunkGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.CollectItemChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    Tundralis::ItemId ItemId() const { return _itemId; }
    const SerializableGuid& PointId() const { return _pointId; }
    // A new list each time: the item, once.
    std::vector<ItemDropConfig> DropForCollectable() const { return {ItemDropConfig(_itemId, 1)}; }

    // For tests and tools that make assets in code.
    void SetItemId(Tundralis::ItemId value) { _itemId = value; }
    void SetPointId(SerializableGuid value) { _pointId = std::move(value); }

private:
    Tundralis::ItemId _itemId = Tundralis::ItemId::Undefined;
    SerializableGuid _pointId;
};

}  // namespace Tundralis::Gameplay
