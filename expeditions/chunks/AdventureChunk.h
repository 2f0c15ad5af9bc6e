#pragma once

#include <vector>

#include "expeditions/chunks/ExpeditionChunk.h"
#include "framework/SerializableGuid.h"
#include "platform/async/Task.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class NavmeshSnapshot;
}

namespace Tundralis {
class SceneStateChangableObject;
class StateChangableObjectEntity;
class IndependentSceneObject;
}

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class EntitySpawnPoint;
class ISpawnableEntity;
}

namespace Tundralis::Gameplay {

class AdventureChunkConfig;
class BaseNPC;
class ColdAreaZone;
class DestructibleObject;
class Door;
class IEnemyArea;
class InstantGraphUpdateScene;
class INavmeshUpdater;

// A chunk with goals: when it becomes current it registers its objects with
// the game's models (state-changeable objects with their expedition
// overrides, destructibles, enemy areas, spawn points, cold zones,
// graph-update volumes, locked doors), spawns the dog's loot caches when
// the dog may come, and later loads its baked navigation mesh; DeInit
// unregisters and releases all of it.
class AdventureChunk : public ExpeditionChunk {
public:
    ENGINE_CLASS(AdventureChunk, ExpeditionChunk)
    static inline const char* const NoZoneSettingsMessage =
        "No settings for existing zone with id {0} found. Skipping. Pls Provide proper settings for zone with id {0} in "
        "AdventureChunkConfig.";
    static inline const char* const NoExpeditionDataMessage =
        "[AdventureChunk] couldn't find expedition data with id{0}. Ignoring diggable loot spawns";
    static inline const char* const NoSegmentDataMessage =
        "[AdventureChunk] couldn't find segment data with id{0}. Ignoring diggable loot spawns";
    static inline const char* const NoLootCacheSettingsMessage = "No settings for loot caches provided";

    // Designer events: the chunk is ready after a switch or restore; Init ended;
    // the run fired this chunk's switch trigger.
    Engine::Event<> _onChunkLoaded;
    Engine::Event<> _onChunkInit;
    Engine::Event<> OnChunkSwitchTriggered;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(IModelsHolder& models, const ExpeditionChunkConfig* config) override;
    void DeInit(IModelsHolder& models) override;

    Engine::Transform* StopPoint() const { return _stopPoint.Get(); }
    Engine::NavmeshSnapshot* NavmeshTemplate() const { return _navmeshTemplate.Get(); }
    void SetNavmeshTemplate(Engine::NavmeshSnapshot* snapshot);
    const AdventureChunkConfig* GetAdventureChunkConfig() const { return _adventureChunkConfig; }
    const std::vector<SceneStateChangableObject*>& ChunkSceneUpgradables() const { return _chunkSceneUpgradables; }
    const std::vector<DestructibleObject*>& ChunkDestructibles() const { return _chunkDestructibles; }
    const std::vector<StateChangableObjectEntity*>& DiggableLootCaches() const { return _diggableLootCaches; }
    const std::vector<ColdAreaZone*>& ColdAreaZones() const { return _coldAreaZones; }
    const std::vector<BaseNPC*>& NpcsOnChunk() const { return _npcsOnChunk; }

    void SpawnDiggableLoots(EntitiesSpawnSystem::EntitiesSpawnModel& entitiesModel);
    // The points, in order, that a setting lists and that lie in none of this chunk's cold zones.
    std::vector<EntitiesSpawnSystem::EntitySpawnPoint*> ValidatePossiblePoints(
        const std::vector<EntitiesSpawnSystem::EntitySpawnPoint*>& points, const std::vector<SerializableGuid>& possible) const;
    // Registers the chunk's updaters, loads the baked mesh (or the fallback
    // graph) and lets broken or changed objects carve it in one batch.
    Engine::Task<void> LoadNavmeshAsync();
    void OnchunkLoaded() { _onChunkLoaded.Raise(); }

private:
    void OnLootCacheSpawned(EntitiesSpawnSystem::ISpawnableEntity& entity, EntitiesSpawnSystem::EntitySpawnPoint& point);
    void RegisterNavmeshUpdaters();
    void OnNavmeshLoaded();
    void ClearLists();

    Engine::Ref<Engine::Transform> _stopPoint;
    Engine::Ref<Engine::NavmeshSnapshot> _navmeshTemplate;
    const AdventureChunkConfig* _adventureChunkConfig = nullptr;
    std::vector<SceneStateChangableObject*> _chunkSceneUpgradables;
    std::vector<DestructibleObject*> _chunkDestructibles;
    std::vector<BaseNPC*> _npcsOnChunk;
    std::vector<EntitiesSpawnSystem::EntitySpawnPoint*> _entitySpawnPoints;
    std::vector<IEnemyArea*> _enemiesAreas;
    std::vector<IndependentSceneObject*> _independentChunkObjects;
    std::vector<ColdAreaZone*> _coldAreaZones;
    std::vector<InstantGraphUpdateScene*> _graphUpdateObjects;
    std::vector<Door*> _doorsWithLocks;
    std::vector<StateChangableObjectEntity*> _diggableLootCaches;
    Engine::Subscription _lootCacheSpawned;
};

// The adventure chunk where the expedition's NPC is rescued.
class SavingNPCChunk : public AdventureChunk {
public:
    ENGINE_CLASS(SavingNPCChunk, AdventureChunk)
};

}  // namespace Tundralis::Gameplay
