#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "combat/population/EnemyWave.h"
#include "framework/SerializableGuid.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Tasks {
class TaskSettings;
}

namespace Tundralis::Gameplay::Enemies::WaveSystem {

// A scene's enemy waves: the horde areas a wave may go to, the pause between
// waves (minutes), what a wave spawns and the story task from which they run.
class EnemiesWavesSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EnemiesWavesSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const EnemyWave& WaveSettings() const { return _waveSettings; }
    const Tasks::TaskSettings* TaskSettings() const { return _task; }
    const std::vector<SerializableGuid>& HordeAreasIdsToUse() const { return _hordeAreasIdsToUse; }
    glm::vec2 TimeRange() const { return _timeRange; }

    // One of the listed areas, uniformly; std::runtime_error when none is listed.
    const SerializableGuid& GetRandomAreaId() const;
    // Minutes, uniformly in the time range, both ends included.
    float GetRandomWaveInterval() const;

    void Setup(std::vector<SerializableGuid> areas, glm::vec2 timeRange, EnemyWave wave,
               const Tasks::TaskSettings* task);

private:
    std::vector<SerializableGuid> _hordeAreasIdsToUse;
    glm::vec2 _timeRange{0.5f, 5.0f};
    EnemyWave _waveSettings;
    const Tasks::TaskSettings* _task = nullptr;
};

}  // namespace Tundralis::Gameplay::Enemies::WaveSystem
