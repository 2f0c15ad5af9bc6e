#pragma once

#include <deque>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "combat/spawn/BaseResolver.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/SharedTask.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "combat/spawn/EntitySpawnPoint.h"

namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::Gameplay {
class Character;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {
class EnemiesPool;
class EnemiesSettings;
class EnemySettings;
class Enemy;
}  // namespace Tundralis::Gameplay::Enemies

namespace Tundralis::EntitiesSpawnSystem {

// Places enemies from the scene's enemy pool: the pool is warmed up one
// enemy per frame at creation, then requests are served in order by a single
// queue runner, at most one enemy per frame. Death saves the point as
// released (BeforeReleased); the release after the death has played hands
// the enemy back to its pool (EntityReleased).
class EnemiesSpawnResolver : public BaseResolver {
public:
    static constexpr int PrewarmPerEnemyType = 5;
    // Copies made with the pool for the requests past the warmed ones: a copy
    // built while playing costs its frame the whole instantiation.
    static constexpr int SparesPerEnemyType = 1;

    struct SpawnRequest {
        Engine::Ref<EntitySpawnPoint> SpawnPoint;
        std::type_index EntitySubType;
        EntitiesSpawnSystem::SpawnParams SpawnParams;
    };

    // What the resolver works with: from the active scene context (pool,
    // avatar) and the settings model (enemy settings).
    struct SceneParts {
        Gameplay::Enemies::EnemiesPool* pool = nullptr;
        Gameplay::Character* character = nullptr;
        const Gameplay::Enemies::EnemiesSettings* settings = nullptr;
    };
    static SceneParts FindSceneParts(IModelsHolder* models);

    explicit EnemiesSpawnResolver(IModelsHolder* models) : EnemiesSpawnResolver(models, FindSceneParts(models)) {}
    EnemiesSpawnResolver(IModelsHolder* models, SceneParts parts);
    ~EnemiesSpawnResolver() override;

    void PerformSpawn(EntitySpawnPoint& point, std::optional<std::type_index> subType, const SpawnParams& params) override;
    void ReleaseEntity(ISpawnableEntity& entity, bool force) override;
    void SetResolverEnabled(bool enabled) override;
    void Dispose() override;

    bool IsWarmedUp() const { return _poolWarmUpTask.IsCompleted(); }
    bool IsProcessingSpawnQueue() const { return _isProcessingSpawnQueue; }
    std::size_t PendingRequests() const { return _spawnQueue.size(); }

private:
    using Enemy = Gameplay::Enemies::Enemy;

    Engine::Task<void> WarmUp(Engine::CancellationToken token);
    void StartQueue();
    Engine::Task<void> ProcessQueue(Engine::CancellationToken token);
    Engine::Task<void> ProcessRequest(SpawnRequest request, Engine::CancellationToken token);
    void InitEnemy(Enemy& enemy);
    void GiveModels(Enemy& enemy);
    void OnEnemyDied(Enemy& enemy);
    void OnEnemyRelease(Enemy& enemy);
    void Detach(Enemy& enemy);
    // Drops listed enemies destroyed from outside (with their pool).
    void PurgeGone();
    Gameplay::Enemies::EnemiesPool* Pool() const { return _pool.Get(); }
    Gameplay::Character* PlayerCharacter() const { return _character.Get(); }
    const Gameplay::Enemies::EnemySettings* SettingsOf(const Enemy& enemy) const;
    bool PoolGone() const;

    std::deque<SpawnRequest> _spawnQueue;
    bool _isProcessingSpawnQueue = false;
    Engine::CancellationTokenSource _lifetimeCancellationTokenSource;
    std::vector<Enemy*> _warmUpBuffer;
    Engine::CancellationToken PoolToken() const;
    Engine::SharedTask<void> _poolWarmUpTask;
    Engine::Task<void> _queueRunner;
    SettingsModel* _settingsModel = nullptr;
    const Gameplay::Enemies::EnemiesSettings* _enemiesSettings = nullptr;
    Engine::Ref<Gameplay::Character> _character;
    Engine::Ref<Gameplay::Enemies::EnemiesPool> _pool;
    // Per live enemy: its death and release handlers, attached once.
    // Keyed by address only: an entry whose enemy was destroyed with its pool is never dereferenced.
    struct Handlers {
        Engine::Ref<Enemy> enemy;
        Engine::Subscription died;
        Engine::Subscription release;
    };
    std::unordered_map<const ISpawnableEntity*, Handlers> _handlers;
    bool _hadPool = false;
    bool _disposed = false;
};

}  // namespace Tundralis::EntitiesSpawnSystem
