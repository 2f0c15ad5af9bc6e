#pragma once

#include <cstdint>
#include <unordered_map>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/IEnemyInteractionEvents.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class ISpawnableEntity;
}  // namespace Tundralis::EntitiesSpawnSystem

namespace Tundralis::Gameplay::Enemies {

class Enemy;
class EnemyInteraction;

// Every enemy's interaction reports of the scene in one place (doors open
// for enemies through it): the interactable and the enemy's transform.
class EnemyInteractionModel final : public ModelBase, public Brask::IDisposable, public IEnemyInteractionEvents {
public:
    explicit EnemyInteractionModel(EntitiesSpawnSystem::EntitiesSpawnModel& spawnModel);
    ~EnemyInteractionModel() override;

    Engine::Event<IInteractable&, Engine::Transform&> InteractionStartedEvent;
    Engine::Event<IInteractable&, Engine::Transform&> InteractionEndedEvent;
    Engine::Event<IInteractable&, Engine::Transform&>& InteractionStarted() override { return InteractionStartedEvent; }
    Engine::Event<IInteractable&, Engine::Transform&>& InteractionEnded() override { return InteractionEndedEvent; }

    // Also lets go of the enemies still alive, so none reports into a disposed model.
    void Dispose() override;
    size_t WatchedEnemies() const { return _enemies.size(); }

private:
    struct Watched {
        Engine::Ref<EnemyInteraction> interaction;
        Engine::Subscription entered;
        Engine::Subscription exited;
    };
    void OnSpawned(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void OnReleased(EntitiesSpawnSystem::ISpawnableEntity& entity);

    Engine::Subscription _spawned;
    Engine::Subscription _released;
    // By the enemy's instance id.
    std::unordered_map<std::uint64_t, Watched> _enemies;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay::Enemies
