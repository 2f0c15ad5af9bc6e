/*
 * Keeps the entity-to-point map and the saved point record in step as entities come and go.
 */
#include "combat/spawn/BaseResolver.h"

#include <algorithm>

#include "combat/spawn/EntitySpawnPoint.h"

namespace Tundralis::EntitiesSpawnSystem {

void BaseResolver::UpdateDataOnSpawn(EntitySpawnPoint& point, ISpawnableEntity& entity) {
    _objectPerPointId[&entity] = point.SpawnPointKey();
    // Overwrites an earlier entry, so a released point used again goes from true back to false.
    _data->Released.insert_or_assign(point.SpawnPointKey(), false);
    CallOnDataUpdated(entity);
}

void BaseResolver::UpdateDataOnRelease(ISpawnableEntity& entity) {
    auto found = _objectPerPointId.find(&entity);
    if (found != _objectPerPointId.end()) {
        auto entry = _data->Released.find(found->second);
        if (entry != _data->Released.end()) entry->second = true;
        // With its entry gone, a repeated release changes no record but still raises the event.
        _objectPerPointId.erase(found);
    }
    CallOnDataUpdated(entity);
}

void BaseResolver::FreePointOfFailedSpawn(EntitySpawnPoint& point) {
    // Either value, true or false, means the point was used before.
    if (_data->Released.contains(point.SpawnPointKey())) return;
    const bool occupied = std::any_of(_objectPerPointId.begin(), _objectPerPointId.end(),
                                      [&point](const auto& entry) { return entry.second == point.SpawnPointKey(); });
    if (!occupied) point.SetEntityAlreadySpawned(false);
}

}  // namespace Tundralis::EntitiesSpawnSystem
