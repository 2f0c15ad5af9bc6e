#pragma once

#include <utility>
#include <vector>

#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "destroy these objects".
class DestroyObjectChunkGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(DestroyObjectChunkGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.DestroyObjectChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<SerializableGuid>& DestructibleObjects() const { return destructibleObjects; }

    // For tests and tools that make assets in code.
    void SetDestructibleObjects(std::vector<SerializableGuid> value) { destructibleObjects = std::move(value); }

private:
    std::vector<SerializableGuid> destructibleObjects;
};

}  // namespace Tundralis::Gameplay
