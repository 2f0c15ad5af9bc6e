#pragma once

#include <memory>
#include <vector>

#include "combat/spawn/IEntitySpawnResolver.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::EntitiesSpawnSystem {

// What every resolver shares: the live list, the point each entity was
// spawned on, the save record of used and released points, and the four events.
class BaseResolver : public IEntitySpawnResolver {
public:
    explicit BaseResolver(IModelsHolder* models) : _modelsHolder(models) {}

    Engine::Event<ISpawnableEntity&, EntitySpawnPoint&, const SpawnParams&>& OnSpawned() override { return _onSpawned; }
    Engine::Event<ISpawnableEntity&>& OnReleased() override { return _onReleased; }
    Engine::Event<ISpawnableEntity&>& OnBeforeReleased() override { return _onBeforeReleased; }
    Engine::Event<ISpawnableEntity&>& OnDataUpdated() override { return _onDataUpdated; }

    const std::vector<ISpawnableEntity*>& SpawnedEntities() const override { return _spawnedEntities; }
    const EntityPoints& EntityPerPointId() const override { return _objectPerPointId; }
    const std::shared_ptr<ResolverSaveData>& GetResolverSaveData() const override { return _data; }
    void PopulateWithData(std::shared_ptr<ResolverSaveData> data) override {
        if (data) _data = std::move(data);
    }
    bool ResolverEnabled() const override { return _enabled; }
    void SetResolverEnabled(bool enabled) override { _enabled = enabled; }

protected:
    // The entity -> point entry and the point saved as not released.
    void UpdateDataOnSpawn(EntitySpawnPoint& point, ISpawnableEntity& entity);
    // The entity's point saved as released (when it has an entry); raised in every case.
    void UpdateDataOnRelease(ISpawnableEntity& entity);
    // A request that placed nothing gives its point back, unless the point was used before.
    void FreePointOfFailedSpawn(EntitySpawnPoint& point);

    void CallOnSpawn(ISpawnableEntity& entity, EntitySpawnPoint& point, const SpawnParams& params) {
        _onSpawned.Raise(entity, point, params);
    }
    void CallOnRelease(ISpawnableEntity& entity) { _onReleased.Raise(entity); }
    void CallOnBeforeReleased(ISpawnableEntity& entity) { _onBeforeReleased.Raise(entity); }
    void CallOnDataUpdated(ISpawnableEntity& entity) { _onDataUpdated.Raise(entity); }

    IModelsHolder* _modelsHolder;
    bool _enabled = true;
    std::vector<ISpawnableEntity*> _spawnedEntities;
    EntityPoints _objectPerPointId;
    std::shared_ptr<ResolverSaveData> _data = std::make_shared<ResolverSaveData>();

private:
    Engine::Event<ISpawnableEntity&, EntitySpawnPoint&, const SpawnParams&> _onSpawned;
    Engine::Event<ISpawnableEntity&> _onReleased;
    Engine::Event<ISpawnableEntity&> _onBeforeReleased;
    Engine::Event<ISpawnableEntity&> _onDataUpdated;
};

}  // namespace Tundralis::EntitiesSpawnSystem
