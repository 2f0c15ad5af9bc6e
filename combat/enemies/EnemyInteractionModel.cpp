/*
 * Gathers the reach reports of spawned enemies and raises them again as one pair of events, with
 * the enemy replaced by its transform. A spawn adds an entry to _enemies and a release removes it,
 * and the subscriptions stored in the entry go with it.
 */
#include "combat/enemies/EnemyInteractionModel.h"

#include <typeindex>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyInteraction.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay::Enemies {

using EntitiesSpawnSystem::ISpawnableEntity;

EnemyInteractionModel::EnemyInteractionModel(EntitiesSpawnSystem::EntitiesSpawnModel& spawnModel)
    : _spawned(spawnModel.EntitySpawned, [this](ISpawnableEntity& entity) { OnSpawned(entity); }),
      _released(spawnModel.EntityReleased, [this](ISpawnableEntity& entity) { OnReleased(entity); }) {
    // Enemies that spawned before this model subscribed will not be announced again, so they are
    // picked up from the live list.
    if (const auto* live = spawnModel.GetEntitiesByType(std::type_index(typeid(Enemy))))
        for (ISpawnableEntity* entity : *live)
            if (entity != nullptr) OnSpawned(*entity);
}

EnemyInteractionModel::~EnemyInteractionModel() { Dispose(); }

void EnemyInteractionModel::OnSpawned(ISpawnableEntity& entity) {
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    if (enemy == nullptr) return;
    EnemyInteraction* interaction = enemy->GetEnemyComponentOfType<EnemyInteraction>();
    if (interaction == nullptr) return;
    // A second spawn with the same id reuses the entry, and the new subscriptions replace the old
    // ones, so a report is not passed on twice.
    Watched& watched = _enemies[enemy->GetInstanceId()];
    watched.interaction = interaction;
    watched.entered = Engine::Subscription(interaction->TriggerEntered, [this](Enemy& who, IInteractable& what) {
        InteractionStartedEvent.Raise(what, *who.GetTransform());
    });
    watched.exited = Engine::Subscription(interaction->TriggerExited, [this](Enemy& who, IInteractable& what) {
        InteractionEndedEvent.Raise(what, *who.GetTransform());
    });
}

void EnemyInteractionModel::OnReleased(ISpawnableEntity& entity) {
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    if (enemy != nullptr) _enemies.erase(enemy->GetInstanceId());
}

void EnemyInteractionModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Spawn events are cut off first, so no enemy can be added once the map is cleared.
    _spawned.Reset();
    _released.Reset();
    _enemies.clear();
}

}  // namespace Tundralis::Gameplay::Enemies
