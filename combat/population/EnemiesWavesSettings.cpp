/*
 * Holds what the wave loop needs from its asset and makes the two random draws over it, the area
 * and the pause. ReadFields and Setup both replace the whole state, so either can run again on a
 * filled object.
 */
#include "combat/population/EnemiesWavesSettings.h"

#include <stdexcept>

#include "platform/core/FieldReader.h"
#include "platform/core/Random.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Enemies::WaveSystem {

void EnemiesWavesSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    _hordeAreasIdsToUse.clear();
    for (const std::string& id : fields.Strings("_hordeAreasIdsToUse")) _hordeAreasIdsToUse.emplace_back(id);
    _timeRange = fields.Vec2("_timeRange", glm::vec2(0.5f, 5.0f));
    _waveSettings.ReadFields(fields.Child("_waveSettings"));
    // The member points to a const task but ReadAsset is given a non-const pointer, hence the
    // local; it starts null so that a task from an earlier read is not kept.
    Tasks::TaskSettings* task = nullptr;
    ReadAsset(fields, "_task", task);
    _task = task;
}

void EnemiesWavesSettings::Setup(std::vector<SerializableGuid> areas, glm::vec2 timeRange, EnemyWave wave,
                                 const Tasks::TaskSettings* task) {
    _hordeAreasIdsToUse = std::move(areas);
    _timeRange = timeRange;
    _waveSettings = std::move(wave);
    _task = task;
}

// The result refers into the id list, so a later ReadFields or Setup invalidates it.
const SerializableGuid& EnemiesWavesSettings::GetRandomAreaId() const {
    if (_hordeAreasIdsToUse.empty()) throw std::runtime_error("there are no areas added to the settings " + GetName());
    if (_hordeAreasIdsToUse.size() == 1) return _hordeAreasIdsToUse.front();
    // The upper bound has to be exclusive: three ids give Range(0, 3), and only 0 to 2 are valid
    // indices.
    return _hordeAreasIdsToUse[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_hordeAreasIdsToUse.size())))];
}

float EnemiesWavesSettings::GetRandomWaveInterval() const { return Engine::Random::Range(_timeRange.x, _timeRange.y); }

}  // namespace Tundralis::Gameplay::Enemies::WaveSystem
