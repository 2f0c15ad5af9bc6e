#pragma once

#include <utility>
#include <string>

#include "combat/population/EnemyWave.h"
#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "clear the horde's area": the enemy area and the authored wave that spawns.
class EnemyHordeChunkGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(EnemyHordeChunkGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.EnemyHordeChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& AreaId() const { return _hordeAreaID; }
    const Enemies::WaveSystem::EnemyWave& WaveSettings() const { return _waveSettings; }

    // For tests and tools that make assets in code.
    void SetAreaId(SerializableGuid value) { _hordeAreaID = std::move(value); }
    void SetWaveSettings(Enemies::WaveSystem::EnemyWave value) { _waveSettings = std::move(value); }

private:
    SerializableGuid _hordeAreaID;
    Enemies::WaveSystem::EnemyWave _waveSettings;
};

}  // namespace Tundralis::Gameplay
