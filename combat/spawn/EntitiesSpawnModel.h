#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "combat/spawn/EntitiesSpawnModelData.h"
#include "combat/spawn/EntitySpawnResolverFactory.h"
#include "combat/spawn/IEntitySpawnResolver.h"
#include "combat/spawn/SpawnPointsRegistry.h"
#include "combat/spawn/SpawnTypes.h"
#include "composition/gameplay/IEnemiesModelsInjection.h"
#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/IEntitiesSpawnModel.h"
#include "spine/models/ModelBase.h"
#include "spine/scenes/Scene.h"
#include "tasks/IEntitiesSpawnTracking.h"
#include "world/cinematics/IEntitiesSpawnSwitch.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::EntitiesSpawnSystem {

class EntitiesSpawnResolversFactorySettings;
class EntitySpawnPoint;
class ISpawnableEntity;

// The one entry point that places spawnable entities on the scene's spawn
// points: it chooses the point, hands the work to the resolver of the
// entity's class, relays the resolvers' events and keeps, per scene and
// entity class, which points were used and whether their entity was
// released (group 11, written by the general save-all).
class EntitiesSpawnModel final : public ModelBase,
                                 public Brask::IDisposable,
                                 public IEntitiesSpawnModel,
                                 public IEnemiesModelsInjection,
                                 public IEntitiesSpawnSwitch,
                                 public IEntitiesSpawnTracking {
public:
    using Points = SpawnPointsRegistry::Points;
    struct Request {
        std::type_index entityType;
        std::optional<std::type_index> subType;
        SpawnParams params;
    };

    // Registers the scene context's points, in order.
    EntitiesSpawnModel(IModelsHolder& models, const EntitiesSpawnResolversFactorySettings& settings, Scene scene,
                       const std::vector<EntitySpawnPoint*>& scenePoints);
    ~EntitiesSpawnModel() override;

    ModelDataBase& SaveableData() override { return _data; }
    const EntitiesSpawnModelData& Data() const { return _data; }

    Engine::Event<ISpawnableEntity&, EntitySpawnPoint&, const SpawnParams&> EntityOnPointSpawned;
    Engine::Event<ISpawnableEntity&> EntitySpawned;
    Engine::Event<ISpawnableEntity&>& EntitySpawnedEvent() override { return EntitySpawned; }
    // Back in its pool.
    Engine::Event<ISpawnableEntity&> EntityReleased;
    // Before the release proper (an enemy: at death, its body still in the scene).
    Engine::Event<ISpawnableEntity&> BeforeReleased;
    // The save data of the entity's resolver changed.
    Engine::Event<ISpawnableEntity&> EntityDataUpdated;

    void SpawnSingleEntity(std::type_index entityType, std::optional<std::type_index> subType,
                           const SpawnParams& params);
    // By registered class names; names that resolve to nothing count as none.
    void SpawnSingleEntity(const std::string& entityType, const std::string& entitySubType,
                           const std::vector<std::string>& spawnParams) override;
    void SpawnEntities(const std::vector<Request>& requests);
    void ForceEntitySpawn(std::type_index entityType, std::optional<std::type_index> subType, const SpawnParams& params,
                          const SerializableGuid& pointId, bool ignoreAlreadySpawned,
                          bool exactTypesForSpawnPointsOnly) override;
    void ForceEntitySpawn(std::type_index entityType, std::optional<std::type_index> subType, const SpawnParams& params,
                          const Points& points, bool ignoreAlreadySpawned);
    void ForceEntitySpawnOnPoolOfPoints(std::type_index entityType, std::optional<std::type_index> subType,
                                        const SpawnParams& params, const std::vector<SerializableGuid>& pointIds,
                                        bool ignoreAlreadySpawned, bool exactTypesForSpawnPointsOnly);
    void ForceEntitySpawnOnValidatedPoints(std::type_index entityType, std::optional<std::type_index> subType,
                                           const SpawnParams& params, const Points& points, bool ignoreAlreadySpawned);

    void ReleaseEntity(ISpawnableEntity& entity);
    // The resolver's live list; null (logged) when no resolver serves the class.
    const std::vector<ISpawnableEntity*>* GetEntitiesByType(std::type_index entityType) const override;
    const IEntitySpawnResolver::EntityPoints* GetEntityPerPointIdForType(std::type_index entityType) const;
    bool TryGetDataSaveDataFromResolver(std::type_index entityType, std::shared_ptr<ResolverSaveData>& data) const;
    // std::runtime_error "Not existing resolver type" when no point of the class is registered.
    bool WasEntitySpawnedOnPoint(std::type_index entityType, const SerializableGuid& pointId) const;
    bool WasEntityReleasedOnPoint(std::type_index entityType, const SerializableGuid& pointId) const override;
    std::optional<Points> GetSpawnPointsByType(std::type_index entityType, bool exactOnly) const;
    void RegisterSpawnPoint(EntitySpawnPoint* point) { _registry.Register(point); }
    void UnregisterSpawnPoint(EntitySpawnPoint* point) { _registry.Unregister(point); }
    // Every resolver on or off (for enemies: shown or hidden).
    void SetEnabled(bool enabled) override;

    // The resolver serving the class; null when none.
    IEntitySpawnResolver* FindResolver(std::type_index entityType) const { return _factory.Find(entityType); }
    const EntitySpawnResolverFactory& Factory() const { return _factory; }

    void Dispose() override;

    // ---- what the kill tasks read (EntitiesSpawnModelTracking.cpp) ----
    Engine::Event<ISpawnableEntity&, const SerializableGuid&>& EntityOnPointSpawnedWithId() override;
    Engine::Event<ISpawnableEntity&>& BeforeReleasedEvent() override { return BeforeReleased; }
    bool GetSpawnPointIdsByType(std::type_index entityType, bool exactOnly,
                                std::vector<SerializableGuid>& ids) const override;
    bool TryGetPopulatedSpawnPointsWithState(std::type_index entityType, PopulatedPoints& points) const override;

    // The interaction, drop and settings models into every live enemy (none without an enemy resolver).
    void InjectModelsIntoLiveEnemies(IModelsHolder& models) override;

    // One point of the candidates: the prioritised one, else a random prioritised
    // one, else a random one; null for none.
    static EntitySpawnPoint* ValidateSpawnPoints(const Points& candidates);
    // The points that allow every requested parameter (or allow any).
    static Points FilterByParams(const Points& points, const SpawnParams& params);

protected:
    void OnDataLoaded() override;

private:
    void SpawnEntity(EntitySpawnPoint* point, std::type_index entityType, std::optional<std::type_index> subType,
                     const SpawnParams& params);
    void SpawnOnList(std::type_index entityType, std::optional<std::type_index> subType, const SpawnParams& params,
                     Points points, bool ignoreAlreadySpawned);
    void OnEntitySpawned(ISpawnableEntity& entity, EntitySpawnPoint& point, const SpawnParams& params);
    // The ISpawnOverride components of the point's object, after each spawn there and at that entity's release.
    void ApplySpawnOverrides(ISpawnableEntity& entity, EntitySpawnPoint& point);
    void ReleaseSpawnOverrides(ISpawnableEntity& entity);
    std::vector<EntitySpawnPoint*> ScenePoints() const;

    IModelsHolder& _models;
    EntitySpawnResolverFactory _factory;
    SpawnPointsRegistry _registry;
    EntitiesSpawnModelData _data;
    std::vector<Engine::Ref<EntitySpawnPoint>> _scenePoints;
    std::vector<Engine::Subscription> _relays;
    Engine::Event<ISpawnableEntity&, const SerializableGuid&> _entityOnPointSpawnedWithId;
    Engine::Subscription _pointSpawnedWithIdRelay;
    // Entities spawned on a point with overrides -> that point, until their release.
    std::unordered_map<const ISpawnableEntity*, Engine::Ref<EntitySpawnPoint>> _overriddenSpawns;
    bool _disposed = false;
};

}  // namespace Tundralis::EntitiesSpawnSystem
