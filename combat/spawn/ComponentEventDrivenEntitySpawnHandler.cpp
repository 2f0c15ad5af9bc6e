/*
 * Spawns a scene-configured entity on a spawn point when a component's event arrives. The base
 * class holds the entity type, subtype and parameters and hands them to the spawn model; the
 * derived handlers decide when. In Init they first look at the present state, spawning at once if
 * the awaited thing has already happened, and otherwise subscribe to the event.
 */
#include "combat/spawn/ComponentEventDrivenEntitySpawnHandler.h"

#include "combat/spawn/EntitiesSpawnModel.h"
#include "framework/SerializableType.h"
#include "framework/SerializableTypesCollection.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/world/LockableArea.h"

namespace Tundralis::Gameplay::Enemies {

using EntitiesSpawnSystem::EntitiesSpawnModel;
using EntitiesSpawnSystem::EntitySpawnPoint;

void ComponentEventDrivenEntitySpawnHandler::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("spawnPoint", spawnPoint);
    // The scene stores types as strings. A type that cannot be resolved must stay empty, because
    // the spawn methods use that to do nothing.
    _entityType = SerializableType::GetTypeFromStr(fields.String("_entityType"));
    _subType = SerializableType::GetTypeFromStr(fields.String("_subType"));
    _spawnParams = SerializableTypesCollection::ConvertStringsToTypes(fields.Strings("_spawnParams"));
}

void ComponentEventDrivenEntitySpawnHandler::Setup(EntitySpawnPoint* point, std::type_index entityType,
                                                   std::optional<std::type_index> subType,
                                                   EntitiesSpawnSystem::SpawnParams params) {
    spawnPoint = point;
    _entityType = entityType;
    _subType = subType;
    _spawnParams = std::move(params);
}

// An empty field falls back to the spawn point on the handler's own object, and the result is kept
// for later calls.
EntitySpawnPoint* ComponentEventDrivenEntitySpawnHandler::Point() {
    if (!spawnPoint) spawnPoint = GetGameObject()->GetComponent<EntitySpawnPoint>();
    return spawnPoint.Get();
}

// A disabled handler lets the event pass; nothing is queued for when it is enabled again.
void ComponentEventDrivenEntitySpawnHandler::SpawnEntityOnEvent() {
    if (!IsEnabled()) return;
    EntitySpawnPoint* point = Point();
    auto* model = GetModel<EntitiesSpawnModel>();
    if (point == nullptr || model == nullptr || !_entityType) return;
    // Passes the point's id, while SpawnEvenOnUsedPoint hands over the point itself.
    model->ForceEntitySpawn(*_entityType, _subType, _spawnParams, point->SpawnPointId(), false, false);
}

// Unlike SpawnEntityOnEvent, this does not ask whether the handler is enabled, so an explicit
// action works on a disabled one too.
void ComponentEventDrivenEntitySpawnHandler::SpawnEvenOnUsedPoint() {
    EntitySpawnPoint* point = Point();
    auto* model = GetModel<EntitiesSpawnModel>();
    if (point == nullptr || model == nullptr || !_entityType) return;
    model->ForceEntitySpawn(*_entityType, _subType, _spawnParams, EntitiesSpawnModel::Points{point}, true);
}

void OnAreaUnlockedEntitySpawn::ReadFields(Engine::FieldReader& fields) {
    ComponentEventDrivenEntitySpawnHandler::ReadFields(fields);
    fields.Reference("_lockableArea", _lockableArea);
}

void OnAreaUnlockedEntitySpawn::SetArea(LockableArea* area) { _lockableArea = area; }

void OnAreaUnlockedEntitySpawn::Init() {
    LockableArea* area = _lockableArea.Get();
    if (area == nullptr) return;
    // An area already open has its unlocking behind it, so waiting for the event here could mean
    // never spawning.
    if (!area->IsLocked()) {
        SpawnEntityOnEvent();
        return;
    }
    // The subscription stays until this component is destroyed, so each further unlock asks for a
    // spawn again.
    _unlocked = Engine::Subscription(area->Unlocked, [this] { SpawnEntityOnEvent(); });
}

void OnAreaUnlockedEntitySpawn::OnDestroy() {
    ComponentEventDrivenEntitySpawnHandler::OnDestroy();
    // The callback captures `this`, so it has to be detached before the component goes away.
    _unlocked = Engine::Subscription();
}

void OnObjectDestroyedEnitySpawn::ReadFields(Engine::FieldReader& fields) {
    ComponentEventDrivenEntitySpawnHandler::ReadFields(fields);
    fields.Reference("_destructibleObject", _destructibleObject);
}

void OnObjectDestroyedEnitySpawn::SetObject(DestructibleObject* object) { _destructibleObject = object; }

void OnObjectDestroyedEnitySpawn::Init() {
    DestructibleObject* object = _destructibleObject.Get();
    if (object == nullptr) return;
    // An object destroyed before this handler was set up will not report it again, so the spawn
    // happens right away.
    if (!object->IsAlive()) {
        SpawnEntityOnEvent();
        return;
    }
    _destroyed = Engine::Subscription(object->Destroyed, [this](DestructibleObject* destroyed) { SpawnEnemy(destroyed); });
}

// The destroyed object is not needed: the entity appears on the handler's point, not where the
// object stood.
void OnObjectDestroyedEnitySpawn::SpawnEnemy(DestructibleObject*) {
    // One destruction, one spawn: the handler lets go of the object.
    _destroyed = Engine::Subscription();
    SpawnEntityOnEvent();
}

void OnObjectDestroyedEnitySpawn::OnDestroy() {
    ComponentEventDrivenEntitySpawnHandler::OnDestroy();
    // Harmless after SpawnEnemy, which has already emptied the subscription.
    _destroyed = Engine::Subscription();
}

}  // namespace Tundralis::Gameplay::Enemies
