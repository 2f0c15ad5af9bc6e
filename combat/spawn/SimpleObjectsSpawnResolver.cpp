/*
 * Places pooled simple objects on spawn points and returns them to the pool. A spawn takes an
 * object, finds its entity component, lets OnSpawnEntity accept or refuse it, then updates the
 * save data, raises the events and lists the entity; a failure on the way frees the point. The
 * list holds raw pointers, so _live keeps an engine reference for each, and PurgeGone uses these
 * to drop entities whose component was destroyed.
 */
#include "combat/spawn/SimpleObjectsSpawnResolver.h"

#include <algorithm>
#include <vector>

#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/SimpleMultipleTypePool.h"
#include "combat/spawn/SpawnTypes.h"
#include "framework/BraskLogger.h"
#include "framework/InvalidCastError.h"
#include "framework/TextFormat.h"
#include "platform/core/Transform.h"

namespace Tundralis::EntitiesSpawnSystem {

SimpleObjectsSpawnResolverBase::~SimpleObjectsSpawnResolverBase() = default;

void SimpleObjectsSpawnResolverBase::PerformSpawn(EntitySpawnPoint& point, std::optional<std::type_index> subType,
                                                  const SpawnParams& params) {
    if (_disposed) return;
    PurgeGone();
    SimpleMultipleTypePool* pool = SimpleMultipleTypePool::Instance();
    const std::string subTypeName = subType ? SpawnTypeName(*subType) : std::string("(none)");
    if (pool == nullptr || !subType) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoPoolMessage, subTypeName));
        FreePointOfFailedSpawn(point);
        return;
    }
    // An unknown sub-type is logged by the pool.
    Engine::GameObject* object = pool->Get(*subType);
    if (object == nullptr) {
        FreePointOfFailedSpawn(point);
        return;
    }
    Engine::Component* component = FindEntityComponent(*object);
    auto* entity = dynamic_cast<ISimpleObjectSpawnable*>(component);
    if (entity == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoComponentMessage, subTypeName));
        // The object has already left its list in Get, so it must be handed back or it would stay
        // active and unlisted.
        pool->Release(*subType, object);
        FreePointOfFailedSpawn(point);
        return;
    }
    if (!OnSpawnEntity(*component, point)) {
        // Not left placed, unlisted and unsaved: back to the pool, the point free again.
        entity->OnEntityReleased();
        pool->Release(*subType, object);
        FreePointOfFailedSpawn(point);
        return;
    }
    // The save data and the live reference are in place before the events, so listeners find both
    // already updated.
    UpdateDataOnSpawn(point, *entity);
    _live.insert_or_assign(entity, Engine::Ref<Engine::Component>(component));
    CallOnSpawn(*entity, point, params);
    // Listed after the spawn events, as the relays expect of simple objects.
    if (std::find(_spawnedEntities.begin(), _spawnedEntities.end(), entity) == _spawnedEntities.end())
        _spawnedEntities.push_back(entity);
}

void SimpleObjectsSpawnResolverBase::ReleaseEntity(ISpawnableEntity& entity, bool) {
    SimpleMultipleTypePool* pool = SimpleMultipleTypePool::Instance();
    if (pool == nullptr) return;
    Engine::Component* component = AsEntityComponent(entity);
    auto* simple = dynamic_cast<ISimpleObjectSpawnable*>(component);
    // A failed lookup gives null here as well, and the throw comes before any data, list or pool
    // change.
    if (simple == nullptr)
        throw Brask::InvalidCastError("The entity released to a simple object resolver is not of its class");
    UpdateDataOnRelease(entity);
    entity.OnEntityReleased();
    OnReleaseEntity(*component);
    // The entity node is the pooled object's root (a state-changeable object's parent).
    if (!component->IsMarkedForDestroy())
        if (Engine::GameObject* object = entity.transform().GetGameObject())
            pool->Release(simple->SpawnableType(), object);
    Unlist(entity);
    CallOnRelease(entity);
}

void SimpleObjectsSpawnResolverBase::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Must precede the releases, which dereference each listed entity.
    PurgeGone();
    // A copy, because ReleaseEntity erases from the list through Unlist while this loop runs.
    const std::vector<ISpawnableEntity*> listed = _spawnedEntities;
    for (ISpawnableEntity* entity : listed) ReleaseEntity(*entity, false);
    // Without a pool ReleaseEntity returns early and unlists nothing, so the containers are
    // emptied here in any case.
    _spawnedEntities.clear();
    _live.clear();
    _objectPerPointId.clear();
}

void SimpleObjectsSpawnResolverBase::PurgeGone() {
    // The pointer may dangle, so it serves only as a map key and is never dereferenced here.
    std::erase_if(_spawnedEntities, [this](const ISpawnableEntity* entity) {
        auto found = _live.find(entity);
        if (found != _live.end() && found->second) return false;
        if (found != _live.end()) _live.erase(found);
        _objectPerPointId.erase(entity);
        return true;
    });
}

void SimpleObjectsSpawnResolverBase::Unlist(const ISpawnableEntity& entity) {
    auto listed = std::find(_spawnedEntities.begin(), _spawnedEntities.end(), &entity);
    if (listed != _spawnedEntities.end()) _spawnedEntities.erase(listed);
    _live.erase(&entity);
}

}  // namespace Tundralis::EntitiesSpawnSystem
