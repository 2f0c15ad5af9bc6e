#pragma once

#include <utility>
#include <vector>

#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "kill the enemies of these spawn points".
class KillEnemiesChunkGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(KillEnemiesChunkGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.KillEnemiesChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<SerializableGuid>& MonitoredSpawnPoints() const { return _monitoredSpawnPoints; }

    // For tests and tools that make assets in code.
    void SetMonitoredSpawnPoints(std::vector<SerializableGuid> value) { _monitoredSpawnPoints = std::move(value); }

private:
    std::vector<SerializableGuid> _monitoredSpawnPoints;
};

}  // namespace Tundralis::Gameplay
