#pragma once

#include <utility>
#include <vector>

#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "interact with these scene objects".
class SceneObjectsChunkGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(SceneObjectsChunkGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.SceneObjectsChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<SerializableGuid>& SceneObjectsGuids() const { return sceneObjectsGuids; }
    std::int32_t ObjectCount() const { return static_cast<std::int32_t>(sceneObjectsGuids.size()); }

    // For tests and tools that make assets in code.
    void SetSceneObjectsGuids(std::vector<SerializableGuid> value) { sceneObjectsGuids = std::move(value); }

private:
    std::vector<SerializableGuid> sceneObjectsGuids;
};

}  // namespace Tundralis::Gameplay
