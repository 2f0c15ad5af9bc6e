#pragma once

#include <utility>
#include <cstdint>
#include <string>
#include <vector>

#include "expeditions/goals/ChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "deal with these spawned objects": the entity class
// (registered name), its spawn parameter classes and how many.
class SpawnedObjectsChunkGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(SpawnedObjectsChunkGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.SpawnedObjectsChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    const std::string& ObjectType() const { return _objectType; }
    const std::vector<std::string>& SpawnParams() const { return _spawnParams; }
    std::int32_t ObjectCount() const { return _objectCount; }

    // For tests and tools that make assets in code.
    void SetObjectType(std::string value) { _objectType = std::move(value); }
    void SetSpawnParams(std::vector<std::string> value) { _spawnParams = std::move(value); }
    void SetObjectCount(std::int32_t value) { _objectCount = value; }

private:
    std::string _objectType;
    std::vector<std::string> _spawnParams;
    std::int32_t _objectCount = 0;
};

}  // namespace Tundralis::Gameplay
