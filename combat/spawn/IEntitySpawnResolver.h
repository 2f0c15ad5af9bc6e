#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "combat/spawn/ResolverSaveData.h"
#include "combat/spawn/SpawnTypes.h"
#include "platform/core/Event.h"

namespace Tundralis::EntitiesSpawnSystem {

class EntitySpawnPoint;
class ISpawnableEntity;

// Places and takes back the entities of one entity class (made by the
// factory with the models holder as its only argument).
class IEntitySpawnResolver {
public:
    using EntityPoints = std::unordered_map<const ISpawnableEntity*, std::string>;

    virtual ~IEntitySpawnResolver() = default;

    virtual Engine::Event<ISpawnableEntity&, EntitySpawnPoint&, const SpawnParams&>& OnSpawned() = 0;
    virtual Engine::Event<ISpawnableEntity&>& OnReleased() = 0;
    virtual Engine::Event<ISpawnableEntity&>& OnBeforeReleased() = 0;
    virtual Engine::Event<ISpawnableEntity&>& OnDataUpdated() = 0;

    virtual const std::vector<ISpawnableEntity*>& SpawnedEntities() const = 0;
    // Entity -> the canonical GUID text of the point it was spawned on.
    virtual const EntityPoints& EntityPerPointId() const = 0;
    virtual const std::shared_ptr<ResolverSaveData>& GetResolverSaveData() const = 0;

    virtual bool ResolverEnabled() const = 0;
    virtual void SetResolverEnabled(bool enabled) = 0;

    virtual void PerformSpawn(EntitySpawnPoint& point, std::optional<std::type_index> subType,
                              const SpawnParams& params) = 0;
    virtual void ReleaseEntity(ISpawnableEntity& entity, bool force) = 0;
    // Takes the data object as its own.
    virtual void PopulateWithData(std::shared_ptr<ResolverSaveData> data) = 0;
    virtual void Dispose() = 0;

    // Marks used, at load, the first point of each GUID whose entity was released.
    void MarkProperSpawnPoints(const std::vector<EntitySpawnPoint*>& points) const;
};

}  // namespace Tundralis::EntitiesSpawnSystem
