/*
 * Restores the used marks of spawn points from a resolver's save data.
 */
#include "combat/spawn/IEntitySpawnResolver.h"

#include "combat/spawn/EntitySpawnPoint.h"

namespace Tundralis::EntitiesSpawnSystem {

void IEntitySpawnResolver::MarkProperSpawnPoints(const std::vector<EntitySpawnPoint*>& points) const {
    const std::shared_ptr<ResolverSaveData>& data = GetResolverSaveData();
    if (!data) return;
    for (const auto& entry : data->Released) {
        // False means the entity had not been released, so its point is not marked here.
        if (!entry.second) continue;
        for (EntitySpawnPoint* point : points)
            if (point != nullptr && point->SpawnPointKey() == entry.first) {
                point->SetEntityAlreadySpawned(true);
                // Points sharing a GUID after the first stay unmarked.
                break;
            }
    }
}

}  // namespace Tundralis::EntitiesSpawnSystem
