/*
 * Reads the spawn point ids after the base fields, clearing the list first so that a second read
 * replaces it.
 */
#include "expeditions/goals/KillEnemiesChunkGoalSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void KillEnemiesChunkGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    _monitoredSpawnPoints.clear();
    for (const std::string& id : fields.Strings("_monitoredSpawnPoints")) _monitoredSpawnPoints.emplace_back(id);
}

}  // namespace Tundralis::Gameplay
