/*
 * Loads the spawn points of a scene: two single references, plus a list that pairs a task string
 * with the point used for it.
 */
#include "player/character/SpawnPointsSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void SpawnPointsSettings::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_initialSpawnPoint", _initialSpawnPoint);
    fields.Reference("_expeditionSpawnPoint", _expeditionSpawnPoint);
    // Sized before reading: the deferred references point into the entries.
    const size_t count = fields.ArraySize("_spawnPoints");
    // Earlier pairs are discarded here, so reading twice replaces the list instead of extending
    // it.
    _spawnPoints.assign(count, {});
    for (size_t i = 0; i < count; ++i) {
        Engine::FieldReader pair = fields.Element("_spawnPoints", i);
        _spawnPoints[i]._taskSettings = pair.String("_taskSettings");
        pair.Reference("_spawnPoint", _spawnPoints[i]._spawnPoint);
    }
}

}  // namespace Tundralis::Gameplay
