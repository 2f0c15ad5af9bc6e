/*
 * Binds a chunk's scene objects to the gameplay models and takes them out again. Init gathers the
 * objects under the chunk's root into lists, applies the chunk config or the shared settings to
 * them and registers them; it ends with the loot spawning, which relies on the spawn points and
 * cold zones set up before it. LoadNavmeshAsync belongs after Init, since it registers what those
 * lists hold and then lets the objects change the loaded graph. DeInit walks the same lists to
 * undo the registrations and clears them last, so their raw pointers are meant for the time
 * between the two calls.
 */
#include "expeditions/chunks/AdventureChunk.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "combat/IEnemiesAreas.h"
#include "combat/IEnemyArea.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "composition/taskobjects/IndependentSceneObject.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/chunks/AdventureChunkData.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "hud/IExpeditionsController.h"
#include "items/GatheringToolType.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavmeshSnapshot.h"
#include "player/character/IHealth.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectsHealthSettings.h"
#include "player/world/Door.h"
#include "scavenges/npc/BaseNPC.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/remote/FriendshipableObjectId.h"
#include "spine/settings/SettingsModel.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "spine/spawn/LootCache.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectsSettings.h"
#include "world/navigation/InstantGraphUpdateScene.h"
#include "world/navigation/PathFindModel.h"
#include "world/temperature/ColdAreaZone.h"
#include "world/temperature/ColdAreaZonesModel.h"

namespace Tundralis::Gameplay {

namespace {

using EntitiesSpawnSystem::EntitiesSpawnModel;
using EntitiesSpawnSystem::EntitySpawnPoint;

// The pointers are borrowed from the scene. By default inactive objects are left out, so one that
// is switched off while Init gathers ends up in no list and gets neither settings nor
// registration.
template <typename T>
std::vector<T*> Under(const Engine::GameObject& root, bool includeInactive = false) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, includeInactive);
    return found;
}

// T need not derive from INavmeshUpdater, so each item is cast at run time and one without that
// interface is passed over. A null pathFind turns the call into a no-op, which spares the callers
// a check.
template <typename T>
void ForEachUpdater(const std::vector<T*>& list, PathFindModel* pathFind, bool registering) {
    if (pathFind == nullptr) return;
    for (T* item : list) {
        auto* updater = dynamic_cast<INavmeshUpdater*>(item);
        if (updater == nullptr) continue;
        if (registering) pathFind->RegisterUpdater(updater);
        else pathFind->UnregisterUpdater(updater);
    }
}

// An updater that does not ask for the update leaves the loaded graph as it is.
template <typename T>
void ApplyNavmeshStateAfterGraphLoad(const std::vector<T*>& list) {
    for (T* item : list)
        if (auto* updater = dynamic_cast<INavmeshUpdater*>(item); updater && updater->RequiresNavmeshUpdateAfterGraphLoad())
            updater->UpdateNavmesh();
}

}  // namespace

void AdventureChunk::ReadFields(Engine::FieldReader& fields) {
    ExpeditionChunk::ReadFields(fields);
    fields.Reference("_stopPoint", _stopPoint);
    fields.Reference("_navmeshTemplate", _navmeshTemplate);
}

// Models fetched here may be null; the registrations that need a missing one are skipped and the
// rest goes on. The config may also be null or of another type: state-changeable objects then get
// no settings here and every cold zone is switched off.
void AdventureChunk::Init(IModelsHolder& models, const ExpeditionChunkConfig* config) {
    ExpeditionChunk::Init(models, config);
    auto* entities = models.Get<EntitiesSpawnModel>(true);
    auto* pathFind = models.Get<PathFindModel>(true);
    auto* coldZones = models.Get<ColdAreaZonesModel>(true);
    auto* settingsModel = models.Get<SettingsModel>(true);
    const Engine::GameObject& root = *GetGameObject();

    // The doors are appended one by one, so a second Init without a DeInit between would list them
    // twice if the lists were not emptied first.
    ClearLists();
    _chunkSceneUpgradables = Under<SceneStateChangableObject>(root);
    _chunkDestructibles = Under<DestructibleObject>(root);
    _npcsOnChunk = Under<BaseNPC>(root);
    _independentChunkObjects = Under<IndependentSceneObject>(root);
    _graphUpdateObjects = Under<InstantGraphUpdateScene>(root);
    for (Door* door : Under<Door>(root))
        if (door->HasLock()) _doorsWithLocks.push_back(door);
    // Null for a null config as well as for one of another type, so the code below tests this
    // member and not the argument.
    _adventureChunkConfig = dynamic_cast<const AdventureChunkConfig*>(config);

    const StatefullObjectsSettings* statefull =
        settingsModel != nullptr ? settingsModel->Local().StatefullObjectsSettings<StatefullObjectsSettings>() : nullptr;
    if (pathFind != nullptr)
        for (InstantGraphUpdateScene* volume : _graphUpdateObjects) pathFind->RegisterPersistentTagSource(volume);

    if (_adventureChunkConfig != nullptr)
        for (SceneStateChangableObject* object : _chunkSceneUpgradables) {
            const StateChangeableObjectSettings* settings = nullptr;
            // The chunk's own override wins. Without one, IsOverridden leaves settings null and
            // the shared table is asked; if that has nothing either, OnInit is skipped but the
            // existence override below still applies.
            if (!_adventureChunkConfig->IsOverridden(object->UpgradableId(), settings) && statefull != nullptr)
                settings = statefull->TryGetSettingsForObject(object->UpgradableId());
            if (settings != nullptr) object->OnInit(*settings, models);
            bool exists = true;
            // Settings go by UpgradableId, existence by the ObjectId of the single object, so two
            // objects with the same settings can still differ in whether they exist. Without an
            // entry the object keeps the state it has.
            if (_adventureChunkConfig->TryGetExistence(SerializableGuid(object->ObjectId()), exists))
                object->HandleStateChangableObject(exists);
        }

    const DestructibleObjectsHealthSettings* health =
        settingsModel != nullptr ? settingsModel->Local().DestructibleObjectsHealth<DestructibleObjectsHealthSettings>() : nullptr;
    const DestructibleObjectsHealthSettings* shovelHealth =
        settingsModel != nullptr ? settingsModel->Local().DestructibleShoveObjectsHealth<DestructibleObjectsHealthSettings>()
                                 : nullptr;
    for (DestructibleObject* destructible : _chunkDestructibles) {
        // Objects that need a shovel take their hit points from a table of their own.
        const DestructibleObjectsHealthSettings* table =
            destructible->RequiredGatheringTool() == GatheringToolType::Shovel ? shovelHealth : health;
        float hitPoints = table != nullptr ? table->GetHpForLevel(destructible->Level()) : 0.0f;
        // Falls back to the object's own maximum when the table is missing or gives nothing
        // usable: a table value of 0 with an own maximum of 50 gives 50. Written as a negated
        // comparison, the test also catches NaN. With no health component the result is 0.
        if (!(hitPoints > 0.0f)) {
            const IHealth* own = destructible->GetHealth();
            hitPoints = own != nullptr ? own->Max() : 0.0f;
        }
        destructible->Init(hitPoints, hitPoints);
    }

    _enemiesAreas = Under<IEnemyArea>(root);
    if (auto* areas = Tasks::ModelsHolderExtensions::Find<IEnemiesAreas>(&models))
        for (IEnemyArea* area : _enemiesAreas) areas->RegisterArea(*area);

    _entitySpawnPoints = Under<EntitySpawnPoint>(root);
    for (EntitySpawnPoint* point : _entitySpawnPoints) {
        // The model learns of the point before the point initialises itself. All points have to be
        // registered by the time SpawnDiggableLoots asks the model for them.
        if (entities != nullptr) entities->RegisterSpawnPoint(point);
        point->InitSpawnPoint();
    }

    for (BaseNPC* npc : _npcsOnChunk) {
        try {
            npc->Init(models);
        } catch (const std::exception& error) {
            // An NPC authored with a behaviour that does not fit it leaves the chunk's other NPCs working.
            Brask::BraskLogger::LogError(error.what());
        }
    }

    // Inactive zones are included because the config decides which are on; a zone saved as
    // inactive in the scene could otherwise never be switched on here.
    _coldAreaZones = Under<ColdAreaZone>(root, true);
    for (ColdAreaZone* zone : _coldAreaZones) {
        const auto* settings = _adventureChunkConfig != nullptr
                                   ? _adventureChunkConfig->GetColdAreaZoneSettings(SerializableGuid(zone->Id()))
                                   : nullptr;
        // A zone without settings counts as switched off. It is logged and the loop goes on with
        // the next zone.
        if (settings == nullptr) {
            zone->GetGameObject()->SetActive(false);
            Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoZoneSettingsMessage, zone->Id()));
            continue;
        }
        zone->GetGameObject()->SetActive(settings->IsActive);
        // A zone that is off stays in _coldAreaZones but is neither initialised nor registered.
        // ValidatePossiblePoints passes over it by its active state.
        if (!settings->IsActive) continue;
        zone->Init();
        if (coldZones != nullptr) coldZones->RegisterColdZone(*zone);
    }

    auto* session = Tasks::ModelsHolderExtensions::Find<IGameplaySessionTasks>(&models);
    if (entities != nullptr && session != nullptr && session->CanSpawnCompanion(FriendshipableObjectId::DogCompanion)) {
        // Subscribed before the spawning below, because this handler is the one place that fills
        // _diggableLootCaches; a cache spawned earlier would be missing from the list. The lambda
        // holds this, and DeInit drops the subscription.
        _lootCacheSpawned = Engine::Subscription(
            entities->EntityOnPointSpawned,
            [this](EntitiesSpawnSystem::ISpawnableEntity& entity, EntitySpawnPoint& point,
                   const EntitiesSpawnSystem::SpawnParams&) { OnLootCacheSpawned(entity, point); });
        SpawnDiggableLoots(*entities);
    }
    // Raised last, so listeners find the lists filled and the loot spawning already requested.
    _onChunkInit.Raise();
}

// Caches saved for this chunk are put back at their saved points; new ones are placed only when
// there are none. Without a controller or its data it returns silently, while missing expedition
// or segment progress is logged. Both paths force the spawn through the model, and the caches come
// back through OnLootCacheSpawned.
void AdventureChunk::SpawnDiggableLoots(EntitiesSpawnModel& entitiesModel) {
    IModelsHolder* models = Models();
    auto* controller = models != nullptr ? Tasks::ModelsHolderExtensions::Find<Expeditions::IExpeditionsController>(models) : nullptr;
    ExpeditionsControllerModelData* data = controller != nullptr ? controller->ControllerData() : nullptr;
    if (data == nullptr) return;
    const SerializableGuid expeditionId = controller->ChoosenExpeditionID();
    const SerializableGuid segmentId = controller->ChoosenSegmentID();
    const auto* expedition = data->ExpeditionsProgress().Find(expeditionId);
    if (expedition == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoExpeditionDataMessage, expeditionId.ToString()));
        return;
    }
    ExpeditionsControllerModelData::ProgressPtr progress;
    if (!expedition->TryGetSegmentProgress(segmentId, progress) || progress == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoSegmentDataMessage, segmentId.ToString()));
        return;
    }
    const std::type_index entityType(typeid(StateChangableObjectEntity));
    const std::type_index lootCache(typeid(EntitiesSpawnSystem::LootCache));
    const SerializableGuid chunkId = _adventureChunkConfig != nullptr ? _adventureChunkConfig->ChunkID() : SerializableGuid();
    if (const auto* saved = dynamic_cast<const AdventureChunkData*>(progress->ChunkStateData.get())) {
        bool any = false;
        for (const DiggableLootCacheSaveData& cache : saved->diggableLootCachesSaves) {
            // The segment's record can hold caches of several chunks, so the others are skipped.
            if (cache.ChunkId != chunkId) continue;
            any = true;
            entitiesModel.ForceEntitySpawn(entityType, lootCache, {}, cache.PointId, false, false);
        }
        // One saved cache is enough to rule out new placement, so restoring a chunk does not add
        // caches to those it had. A record without any for this chunk falls through to the
        // settings.
        if (any) return;
    }
    if (_adventureChunkConfig == nullptr || _adventureChunkConfig->DiggableLootCacheSettings().empty()) return;
    const auto& settings = _adventureChunkConfig->DiggableLootCacheSettings();
    size_t count = settings.size();
    if (auto* scavenge = Tasks::ModelsHolderExtensions::Find<ICompanionScavengeCaches>(models)) {
        int limit = 0;
        // The attempts only lower the number: with 3 settings a limit of 2 gives 2, a limit of 5
        // gives 3 and a limit of -1 gives 0. The clamp to 0 comes before the cast, since a
        // negative int would become a huge size_t and lift the limit.
        if (scavenge->TryGetScavengeAttemptsCount(limit)) count = std::min(count, static_cast<size_t>(std::max(limit, 0)));
    }
    const std::vector<EntitySpawnPoint*> all = entitiesModel.GetSpawnPointsByType(entityType, false).value_or(
        std::vector<EntitySpawnPoint*>());
    // One cache for each setting, taken from the front of the list, so a lower count drops the
    // last settings. The points are validated anew for each setting because each lists its own
    // candidates.
    for (size_t i = 0; i < count; ++i)
        entitiesModel.ForceEntitySpawnOnValidatedPoints(entityType, lootCache, {},
                                                        ValidatePossiblePoints(all, settings[i].PossibleSpawnPointsIds),
                                                        false);
}

// The result follows the order of points, not that of possible, and an empty possible list gives
// an empty result.
std::vector<EntitySpawnPoint*> AdventureChunk::ValidatePossiblePoints(const std::vector<EntitySpawnPoint*>& points,
                                                                      const std::vector<SerializableGuid>& possible) const {
    std::vector<EntitySpawnPoint*> valid;
    for (EntitySpawnPoint* point : points) {
        if (point == nullptr) continue;
        if (std::find(possible.begin(), possible.end(), point->SpawnPointId()) == possible.end()) continue;
        const glm::vec3 position = point->GetTransform()->GetPosition();
        bool insideZone = false;
        // Only zones active in the hierarchy rule a point out, so the zones must have been
        // switched on or off before this runs; Init does that ahead of the loot spawning.
        for (ColdAreaZone* zone : _coldAreaZones)
            if (zone != nullptr && zone->GetGameObject()->IsActiveInHierarchy() && zone->IsPointInsideZone(position, 0.0f)) {
                insideZone = true;
                break;
            }
        if (!insideZone) valid.push_back(point);
    }
    return valid;
}

// The event reports every entity the model spawns on a point, so other types are filtered out by
// the cast. A cache on a point that no setting lists is not recorded.
void AdventureChunk::OnLootCacheSpawned(EntitiesSpawnSystem::ISpawnableEntity& entity, EntitySpawnPoint& point) {
    auto* cache = dynamic_cast<StateChangableObjectEntity*>(&entity);
    if (cache == nullptr) return;
    if (_adventureChunkConfig == nullptr || _adventureChunkConfig->DiggableLootCacheSettings().empty()) {
        Brask::BraskLogger::LogError(NoLootCacheSettingsMessage);
        return;
    }
    for (const auto& setting : _adventureChunkConfig->DiggableLootCacheSettings()) {
        const auto& ids = setting.PossibleSpawnPointsIds;
        if (std::find(ids.begin(), ids.end(), point.SpawnPointId()) == ids.end()) continue;
        // Returning at the first match records the cache once, even when two settings share the
        // point.
        _diggableLootCaches.push_back(cache);
        return;
    }
}

void AdventureChunk::SetNavmeshTemplate(Engine::NavmeshSnapshot* snapshot) { _navmeshTemplate = snapshot; }

// Members are used after each suspension, so the chunk has to stay alive until the task is done.
// Without a PathFindModel it finishes at once and registers nothing.
Engine::Task<void> AdventureChunk::LoadNavmeshAsync() {
    IModelsHolder* models = Models();
    PathFindModel* pathFind = models != nullptr ? models->Get<PathFindModel>(true) : nullptr;
    if (pathFind == nullptr) co_return;
    RegisterNavmeshUpdaters();
    std::shared_ptr<const std::vector<std::uint8_t>> fallback;
    if (_adventureChunkConfig != nullptr && !_adventureChunkConfig->NavmeshGraphsData().empty())
        if (auto asset = Engine::DataAsset::Load(_adventureChunkConfig->NavmeshGraphsData())) {
            const auto bytes = asset->Bytes();
            // Copied into shared storage because the asset goes out of scope here, while the load
            // below may still need the bytes after it suspends.
            fallback = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
        }
    co_await pathFind->LoadNavmeshFromNavmeshTemplateAsync(_navmeshTemplate.Get(), fallback);
    pathFind->BeginNavmeshUpdateBatch();
    std::exception_ptr failure;
    // C++ does not allow co_await inside a catch handler, so the exception is stored, the batch is
    // ended on the normal path and the failure is rethrown afterwards. Letting it escape here
    // would leave the batch open.
    try {
        OnNavmeshLoaded();
    } catch (...) {
        failure = std::current_exception();
    }
    co_await pathFind->EndNavmeshUpdateBatchAsync();
    // The chunk's tiles go with it when it is disabled or destroyed, also
    // after a failed update step: they are in the graph either way.
    if (Engine::NavmeshSnapshot* snapshot = _navmeshTemplate.Get()) snapshot->SetRemoveTilesWhenDisabled(true);
    if (failure) std::rethrow_exception(failure);
}

// Has to run after Init has filled the lists, as loot caches spawned later are not picked up.
// DeInit unregisters the same five lists.
void AdventureChunk::RegisterNavmeshUpdaters() {
    IModelsHolder* models = Models();
    PathFindModel* pathFind = models != nullptr ? models->Get<PathFindModel>(true) : nullptr;
    ForEachUpdater(_chunkSceneUpgradables, pathFind, true);
    ForEachUpdater(_chunkDestructibles, pathFind, true);
    ForEachUpdater(_diggableLootCaches, pathFind, true);
    ForEachUpdater(_coldAreaZones, pathFind, true);
    ForEachUpdater(_doorsWithLocks, pathFind, true);
}

void AdventureChunk::OnNavmeshLoaded() {
    ApplyNavmeshStateAfterGraphLoad(_chunkDestructibles);
    ApplyNavmeshStateAfterGraphLoad(_chunkSceneUpgradables);
    ApplyNavmeshStateAfterGraphLoad(_diggableLootCaches);
    ApplyNavmeshStateAfterGraphLoad(_coldAreaZones);
}

// The base class is shut down first, so everything below takes its models from the argument and
// not from Models().
void AdventureChunk::DeInit(IModelsHolder& models) {
    ExpeditionChunk::DeInit(models);
    auto* entities = models.Get<EntitiesSpawnModel>(true);
    auto* areas = Tasks::ModelsHolderExtensions::Find<IEnemiesAreas>(&models);
    auto* pathFind = models.Get<PathFindModel>(true);
    // Dropped before the teardown so that no further spawn can add to _diggableLootCaches.
    _lootCacheSpawned.Reset();

    if (entities != nullptr)
        if (const auto* spawned = entities->GetEntitiesByType(typeid(StateChangableObjectEntity))) {
            // Looping over a copy keeps the iteration valid if ReleaseEntity removes the entity
            // from the model's own list. The loop covers all entities of this type in the model,
            // not just those recorded in _diggableLootCaches.
            const std::vector<EntitiesSpawnSystem::ISpawnableEntity*> copy = *spawned;
            for (EntitiesSpawnSystem::ISpawnableEntity* entity : copy) {
                if (entity == nullptr) continue;
                entities->ReleaseEntity(*entity);
                if (auto* updater = dynamic_cast<INavmeshUpdater*>(entity); updater && pathFind)
                    pathFind->UnregisterUpdater(updater);
            }
        }
    for (EntitySpawnPoint* point : _entitySpawnPoints) {
        if (entities != nullptr) entities->UnregisterSpawnPoint(point);
        SceneObjectsRegistry::ExcludeGuidOwner<EntitySpawnPoint>(point->SpawnPointKey());
    }
    if (areas != nullptr)
        for (IEnemyArea* area : _enemiesAreas) areas->UnregisterArea(*area);
    for (SceneStateChangableObject* object : _chunkSceneUpgradables)
        SceneObjectsRegistry::ExcludeGuidOwner<StateChangeableObject>(object->ObjectId());
    ForEachUpdater(_chunkSceneUpgradables, pathFind, false);
    ForEachUpdater(_chunkDestructibles, pathFind, false);
    // Excluded by pointer, whereas spawn points and state-changeable objects are excluded by their
    // ids.
    for (IndependentSceneObject* object : _independentChunkObjects)
        SceneObjectsRegistry::ExcludeIdLessObject<IndependentSceneObject>(object);
    ForEachUpdater(_diggableLootCaches, pathFind, false);
    _diggableLootCaches.clear();
    auto* coldZones = models.Get<ColdAreaZonesModel>(true);
    for (ColdAreaZone* zone : _coldAreaZones) {
        if (auto* updater = dynamic_cast<INavmeshUpdater*>(zone); updater && pathFind) pathFind->UnregisterUpdater(updater);
        if (coldZones != nullptr) coldZones->UnregisterColdZone(*zone);
    }
    if (pathFind != nullptr)
        for (InstantGraphUpdateScene* volume : _graphUpdateObjects) pathFind->UnregisterPersistentTagSource(volume);
    ForEachUpdater(_doorsWithLocks, pathFind, false);
    // Comes last because the loops above still read the lists.
    ClearLists();
}

// A list added to the class belongs here too, or its pointers would outlast DeInit.
void AdventureChunk::ClearLists() {
    _chunkSceneUpgradables.clear();
    _chunkDestructibles.clear();
    _npcsOnChunk.clear();
    _entitySpawnPoints.clear();
    _enemiesAreas.clear();
    _independentChunkObjects.clear();
    _coldAreaZones.clear();
    _graphUpdateObjects.clear();
    _doorsWithLocks.clear();
    _diggableLootCaches.clear();
}

}  // namespace Tundralis::Gameplay
