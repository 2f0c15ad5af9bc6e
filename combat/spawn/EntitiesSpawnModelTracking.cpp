// What the kill tasks read of the spawn model, in narrow terms.
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/ResolverSaveData.h"

namespace Tundralis::EntitiesSpawnSystem {

Engine::Event<ISpawnableEntity&, const SerializableGuid&>& EntitiesSpawnModel::EntityOnPointSpawnedWithId() {
    // Relayed only once someone asks for it: most scenes have no kill task.
    if (!_pointSpawnedWithIdRelay.IsActive())
        _pointSpawnedWithIdRelay = Engine::Subscription(
            EntityOnPointSpawned, [this](ISpawnableEntity& entity, EntitySpawnPoint& point, const SpawnParams&) {
                _entityOnPointSpawnedWithId.Raise(entity, point.SpawnPointId());
            });
    return _entityOnPointSpawnedWithId;
}

bool EntitiesSpawnModel::GetSpawnPointIdsByType(std::type_index entityType, bool exactOnly,
                                                std::vector<SerializableGuid>& ids) const {
    return _registry.CollectSpawnPointIdsByType(entityType, exactOnly, ids);
}

bool EntitiesSpawnModel::TryGetPopulatedSpawnPointsWithState(std::type_index entityType,
                                                             PopulatedPoints& points) const {
    points.clear();
    std::shared_ptr<ResolverSaveData> data;
    if (!TryGetDataSaveDataFromResolver(entityType, data)) return false;
    for (const auto& [key, released] : data->Released) points.emplace_back(key, released);
    return true;
}

}  // namespace Tundralis::EntitiesSpawnSystem
