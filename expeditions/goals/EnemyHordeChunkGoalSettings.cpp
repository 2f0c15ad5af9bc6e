/*
 * Loads a horde goal's area id and wave from serialized fields, after the base settings have read
 * theirs.
 */
#include "expeditions/goals/EnemyHordeChunkGoalSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void EnemyHordeChunkGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    _hordeAreaID = fields.Has("_hordeAreaID") ? SerializableGuid(fields.String("_hordeAreaID")) : SerializableGuid();
    // Reset first, so a second read without the field keeps no old wave.
    _waveSettings = Enemies::WaveSystem::EnemyWave();
    if (fields.Has("_waveSettings")) _waveSettings.ReadFields(fields.Child("_waveSettings"));
}

}  // namespace Tundralis::Gameplay
