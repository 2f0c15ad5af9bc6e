/*
 * Spawns a chunk's state-changeable objects and counts each one towards a goal when it has passed
 * all its states. Init finds the models and subscribes to spawns and releases, LoadProgress stores
 * the saved objects, and ChunkLoaded then spawns either those or new ones, so the calls must come
 * in that order. Each spawn comes back through ObjectSpawned, which restores saved state and
 * starts watching the object. Indicators and camera targets use the spawn model's own list, not
 * the watched one. Dispose undoes the subscriptions and path-finding registrations.
 */
#include "expeditions/goals/SpawnedObjectsChunkGoalHandler.h"

#include <algorithm>
#include <limits>
#include <typeindex>

#include <glm/glm.hpp>

#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "expeditions/goals/GoalIndicators.h"
#include "expeditions/run/ExpeditionModel.h"
#include "framework/SerializableType.h"
#include "framework/SerializableTypesCollection.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/spawn/LootCache.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "upgrades/StateChangeableObject.h"
#include "world/navigation/PathFindModel.h"

namespace Tundralis::Gameplay {

namespace {

// Spawning and listing must use the same type key, or ListedObjects would not find what
// ChunkLoaded spawned.
const std::type_index ObjectEntity = typeid(StateChangableObjectEntity);

bool IsLootCache(const StateChangableObjectEntity& object) {
    return object.SpawnableType() == std::type_index(typeid(EntitiesSpawnSystem::LootCache));
}

}  // namespace

// The subscriptions capture this handler, so they are ended here even if Dispose was not called.
SpawnedObjectsChunkGoalHandler::~SpawnedObjectsChunkGoalHandler() {
    _watched.clear();
    _spawned.Reset();
    _released.Reset();
}

void SpawnedObjectsChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    SpawnedObjectsHandlerBase::Init(models, goals);
    _sceneContext = nullptr;
    if (auto* scenes = models.Get<ScenesModel>(true)) _sceneContext = scenes->TryGetActiveSceneContext<GameplaySceneContext>(false);
    _entitiesSpawnModel = models.Get<EntitiesSpawnSystem::EntitiesSpawnModel>(true);
    // Without a spawn model the handler stays idle: nothing is spawned, and ListedObjects is
    // empty.
    if (_entitiesSpawnModel != nullptr) {
        _spawned = Engine::Subscription(
            _entitiesSpawnModel->EntityOnPointSpawned,
            [this](EntitiesSpawnSystem::ISpawnableEntity& entity, EntitiesSpawnSystem::EntitySpawnPoint& point,
                   const EntitiesSpawnSystem::SpawnParams&) { ObjectSpawned(entity, point); });
        _released = Engine::Subscription(_entitiesSpawnModel->EntityReleased,
                                         [this](EntitiesSpawnSystem::ISpawnableEntity& entity) { ObjectReleased(entity); });
    }
    _pathfindModel = models.Get<PathFindModel>(true);
}

void SpawnedObjectsChunkGoalHandler::LoadProgress(const ChunkGoalHandlerData& record) {
    SpawnedObjectsHandlerBase::LoadProgress(record);
    // A record of another class leaves the saved objects as they were.
    if (const auto* saved = dynamic_cast<const SpawnedObjectsChunkGoalHandlerData*>(&record))
        _spawnedChangeableObjectSaves = saved->savedSpawnedChangeableObjects;
}

void SpawnedObjectsChunkGoalHandler::ChunkLoaded() {
    SpawnedObjectsHandlerBase::ChunkLoaded();
    if (_entitiesSpawnModel == nullptr) return;
    for (const SpawnedObjectsChunkGoal* goal : Goals()) {
        const SpawnedObjectsChunkGoalSettings& settings = goal->Settings();
        const std::optional<std::type_index> subType = SerializableType::GetTypeFromStr(settings.ObjectType());
        const EntitiesSpawnSystem::SpawnParams params =
            SerializableTypesCollection::ConvertStringsToTypes(settings.SpawnParams());
        if (!_spawnedChangeableObjectSaves.empty()) {
            // Every saved object comes back on its own point; a point already
            // used (by an earlier goal of the chunk) gets nothing.
            const std::vector<SpawnedChangeableObjectSave> saves = _spawnedChangeableObjectSaves;
            for (const SpawnedChangeableObjectSave& entry : saves)
                _entitiesSpawnModel->ForceEntitySpawn(ObjectEntity, subType, params, entry.spawnPointId, false, false);
            // Saved objects take the place of new ones: with two saves and a total of 5, two
            // forced spawns are requested and no single ones.
            continue;
        }
        for (std::int32_t i = 0; i < goal->TotalObjects(); ++i)
            _entitiesSpawnModel->SpawnSingleEntity(ObjectEntity, subType, params);
    }
}

void SpawnedObjectsChunkGoalHandler::ObjectSpawned(EntitiesSpawnSystem::ISpawnableEntity& entity,
                                                   EntitiesSpawnSystem::EntitySpawnPoint& point) {
    auto* object = dynamic_cast<StateChangableObjectEntity*>(&entity);
    if (object == nullptr) return;
    const SerializableGuid& pointId = point.SpawnPointId();
    auto saved = std::find_if(_spawnedChangeableObjectSaves.begin(), _spawnedChangeableObjectSaves.end(),
                              [&pointId](const SpawnedChangeableObjectSave& entry) { return entry.spawnPointId == pointId; });
    // Saved state is applied before the subscription below, so for an object not yet watched, a
    // finish raised by restoring is not counted.
    if (saved != _spawnedChangeableObjectSaves.end()) object->SetupWithData(saved->saveData);
    // An object that spawns again reuses its entry, and assigning the subscription replaces the
    // old one.
    Watched* watched = Find(*object);
    if (watched == nullptr) {
        watched = &_watched.emplace_back();
        watched->object = object;
    }
    // The callback captures the object, not its entry, because entries can move when the list
    // grows.
    watched->allStatesFinished = Engine::Subscription(
        object->AllStatesFinishedEvent, [this, object](StateChangeableObject&) { OnObjectInteracted(*object); });
    if (_pathfindModel != nullptr) _pathfindModel->RegisterUpdater(object);
}

void SpawnedObjectsChunkGoalHandler::ObjectReleased(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    auto* object = dynamic_cast<StateChangableObjectEntity*>(&entity);
    if (object == nullptr) return;
    // The entry itself stays in the list so that a later spawn of the same object can find it.
    if (Watched* watched = Find(*object)) watched->allStatesFinished.Reset();
    if (_pathfindModel != nullptr) _pathfindModel->UnregisterUpdater(object);
}

void SpawnedObjectsChunkGoalHandler::OnObjectInteracted(StateChangableObjectEntity& object) {
    Watched* watched = Find(object);
    // Ending the subscription first means that an object counts once per spawn.
    if (watched != nullptr) watched->allStatesFinished.Reset();
    if (UI::IOffScreenTargetIndicatorsViewModel* indicators = GameplayWindowIndicators(Models()))
        indicators->RemoveIndicator(object.GetTransform());
    // One finished object counts for one goal only, the first still open. If all are complete,
    // just the indicator is removed.
    for (SpawnedObjectsChunkGoal* goal : Goals()) {
        if (goal->IsCompleted()) continue;
        // The update callback is attached before the goal counts, so it is already in place when
        // the goal raises its events.
        if (watched != nullptr)
            watched->afterUpdate = Engine::Subscription(object.AfterUpdate, [this](StateChangeableObject& changed) {
                AfterUpdate(changed);
            });
        goal->OnObjectInteracted();
        return;
    }
}

// Runs once per finished object: it ends its own subscription, then reports the change to the
// expedition if there is one.
void SpawnedObjectsChunkGoalHandler::AfterUpdate(StateChangeableObject& object) {
    auto* entity = dynamic_cast<StateChangableObjectEntity*>(&object);
    if (Watched* watched = entity != nullptr ? Find(*entity) : nullptr) watched->afterUpdate.Reset();
    IModelsHolder* models = Models();
    if (auto* expedition = models != nullptr ? models->Get<ExpeditionModel>(true) : nullptr)
        expedition->OnStateChangableObjectChanged(object);
}

// Marks every listed object with the shown goal's icon, whichever goal it was spawned for. Unknown
// or completed goals add nothing.
void SpawnedObjectsChunkGoalHandler::OnGoalDisplayed(const SerializableGuid& goalId) {
    const SpawnedObjectsChunkGoal* shown = nullptr;
    for (const SpawnedObjectsChunkGoal* goal : Goals())
        if (goal->GetGoalID() == goalId) {
            shown = goal;
            break;
        }
    if (shown == nullptr || shown->IsCompleted()) return;
    UI::IOffScreenTargetIndicatorsViewModel* indicators = GameplayWindowIndicators(Models());
    if (indicators == nullptr) return;
    for (StateChangableObjectEntity* object : ListedObjects())
        indicators->AddIndicator(object->GetTransform(), shown->GetIcon(),
                                 UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator, 1.0f);
}

// Picks the object nearest to the character, or to the world origin if there is no character. The
// goal id plays no part.
std::vector<ICameraFocusable*> SpawnedObjectsChunkGoalHandler::ProvideCameraTargets(const SerializableGuid&) {
    const Engine::Component* character = _sceneContext != nullptr ? _sceneContext->Character() : nullptr;
    const glm::vec3 from = character != nullptr ? character->GetTransform()->GetPosition() : glm::vec3(0.0f);
    StateChangableObjectEntity* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (StateChangableObjectEntity* object : ListedObjects()) {
        const glm::vec3 offset = object->GetTransform()->GetPosition() - from;
        // The squared distance gives the same order without a square root: an offset of (3, 0, 4)
        // gives 25. On a tie the earlier object wins.
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    if (nearest == nullptr) return {};
    return {nearest};
}

void SpawnedObjectsChunkGoalHandler::Dispose() {
    if (_entitiesSpawnModel != nullptr) {
        _spawned.Reset();
        _released.Reset();
        // This must come before the model pointers are cleared, because ListedObjects asks the
        // spawn model for its objects.
        if (_pathfindModel != nullptr)
            for (StateChangableObjectEntity* object : ListedObjects()) {
                if (Watched* watched = Find(*object)) watched->allStatesFinished.Reset();
                _pathfindModel->UnregisterUpdater(object);
            }
    }
    _watched.clear();
    _entitiesSpawnModel = nullptr;
    _pathfindModel = nullptr;
    _sceneContext = nullptr;
    SpawnedObjectsHandlerBase::Dispose();
}

// Loot caches are left out, so they get neither an indicator nor the camera. The pointers belong
// to the spawn model's entities and should not be kept.
std::vector<StateChangableObjectEntity*> SpawnedObjectsChunkGoalHandler::ListedObjects() const {
    std::vector<StateChangableObjectEntity*> objects;
    const auto* listed = _entitiesSpawnModel != nullptr ? _entitiesSpawnModel->GetEntitiesByType(ObjectEntity) : nullptr;
    if (listed == nullptr) return objects;
    for (EntitiesSpawnSystem::ISpawnableEntity* entity : *listed)
        if (auto* object = dynamic_cast<StateChangableObjectEntity*>(entity); object != nullptr && !IsLootCache(*object))
            objects.push_back(object);
    return objects;
}

// Matches by address. The result holds only until the watched list next grows or is cleared.
SpawnedObjectsChunkGoalHandler::Watched* SpawnedObjectsChunkGoalHandler::Find(const StateChangableObjectEntity& object) {
    for (Watched& entry : _watched)
        if (entry.object.Get() == &object) return &entry;
    return nullptr;
}

}  // namespace Tundralis::Gameplay
