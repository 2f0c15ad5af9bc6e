/*
 * Places pooled enemies on spawn points and takes them back. Requests go into a queue that a
 * single coroutine works off in order, after the pool's warm-up has finished. Each request takes
 * an enemy from the pool, initialises it, waits a frame and then records and announces it; a
 * failure undoes the placement and lets the queue go on. Death updates the save record, while the
 * later release returns the enemy to the pool. The live list and the handlers map are filled
 * together and must be kept in step, since purging and disposal rely on both.
 */
#include "combat/spawn/EnemiesSpawnResolver.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "combat/IEnemiesDropModel.h"
#include "combat/enemies/EnemiesPool.h"
#include "combat/enemies/EnemiesSettings.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "combat/spawn/EntitySpawnParams.h"
#include "combat/spawn/SpawnTypes.h"
#include "framework/TypeExtensions.h"
#include "hud/HolderModels.h"
#include "platform/async/NextFrame.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::EntitiesSpawnSystem {

using Gameplay::Enemies::EnemiesPool;
using Gameplay::Enemies::EnemiesSettings;
using Gameplay::Enemies::EnemiesTheme;
using Gameplay::Enemies::Enemy;

namespace {

// Stands in for the warm-up when there is no pool, so the queue can await the same member either
// way.
Engine::Task<void> Completed() { co_return; }

}  // namespace

// Returns whatever could be found; missing parts stay null. The settings do not depend on the
// scene, so they are filled in even when no scene context is active.
EnemiesSpawnResolver::SceneParts EnemiesSpawnResolver::FindSceneParts(IModelsHolder* models) {
    SceneParts parts;
    if (models == nullptr) return parts;
    if (auto* settings = models->Get<SettingsModel>(true)) parts.settings = settings->Local().Enemies<EnemiesSettings>();
    auto* scenes = models->Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::SceneWithEntitiesContext>(true) : nullptr;
    if (context == nullptr) return parts;
    parts.pool = dynamic_cast<EnemiesPool*>(context->EnemiesPool());
    if (Engine::Component* view = context->Character()) {
        parts.character = dynamic_cast<Gameplay::Character*>(view);
        // The context may hand out another component of the player, so the character is then
        // looked for on the same object.
        if (parts.character == nullptr) parts.character = view->GetGameObject()->GetComponent<Gameplay::Character>();
    }
    return parts;
}

EnemiesSpawnResolver::EnemiesSpawnResolver(IModelsHolder* models, SceneParts parts)
    : BaseResolver(models), _enemiesSettings(parts.settings), _character(parts.character), _pool(parts.pool) {
    if (models != nullptr) _settingsModel = models->Get<SettingsModel>(true);
    EnemiesPool* pool = Pool();
    if (pool == nullptr) {
        // Nothing to warm up; every spawn fails in its processing.
        _poolWarmUpTask = Completed().Share();
        return;
    }
    // Remembered so that PoolGone can tell a pool that has disappeared from a scene that never had
    // one.
    _hadPool = true;
    pool->Init(PrewarmPerEnemyType, SparesPerEnemyType);
    // Shared because each pass of the queue awaits it, not just the first.
    _poolWarmUpTask = WarmUp(PoolToken()).Share();
}

EnemiesSpawnResolver::~EnemiesSpawnResolver() { Dispose(); }

// With a pool the token follows the pool's destruction, not this resolver's lifetime. The queue
// and the warm-up therefore check PoolGone as well, which covers the resolver's own cancellation.
Engine::CancellationToken EnemiesSpawnResolver::PoolToken() const {
    EnemiesPool* pool = Pool();
    return pool != nullptr ? pool->DestroyToken() : _lifetimeCancellationTokenSource.Token();
}

bool EnemiesSpawnResolver::PoolGone() const {
    // A scene without a pool is not a pool gone: its requests fail one by one.
    return _lifetimeCancellationTokenSource.IsCancellationRequested() ||
           (_hadPool && (Pool() == nullptr || Pool()->IsDestroyed()));
}

// Null without settings or when the enemy has no type; callers pass that on to the enemy.
const Gameplay::Enemies::EnemySettings* EnemiesSpawnResolver::SettingsOf(const Enemy& enemy) const {
    return _enemiesSettings != nullptr && enemy.EnemyType() ? _enemiesSettings->Get(*enemy.EnemyType()) : nullptr;
}

// Wakes the inactive enemies one per frame to spread the cost. With 5 of them there are 6 frame
// waits, one at the start and one after each enemy, and queued spawns wait for all of them.
Engine::Task<void> EnemiesSpawnResolver::WarmUp(Engine::CancellationToken token) {
    co_await Engine::NextFrame(token);
    EnemiesPool* pool = Pool();
    if (pool == nullptr) co_return;
    pool->GetInactiveEnemies(&_warmUpBuffer);
    // Enemies may be destroyed during the frame waits, so the raw pointers are turned into Refs
    // and checked again on each turn.
    std::vector<Engine::Ref<Enemy>> enemies(_warmUpBuffer.begin(), _warmUpBuffer.end());
    _warmUpBuffer.clear();
    for (const Engine::Ref<Enemy>& ref : enemies) {
        if (token.IsCancellationRequested() || PoolGone()) co_return;
        Enemy* enemy = ref.Get();
        if (enemy == nullptr) continue;
        Engine::GameObject* object = enemy->GetGameObject();
        object->SetActive(true);
        try {
            GiveModels(*enemy);
            enemy->WarmUpRuntime(PlayerCharacter(), SettingsOf(*enemy));
        } catch (const std::exception& error) {
            // One broken instance must not keep the others cold or stop every later spawn.
            Engine::Log::Error("The pooled enemy " + object->GetName() + " could not be warmed up: " + error.what(), enemy);
        }
        // Runs after a failed warm-up too, so no enemy is left active without having been spawned.
        object->SetActive(false);
        co_await Engine::NextFrame(token);
    }
}

// Only queues the request; the enemy appears some frames later. A missing subtype travels as the
// type of void.
void EnemiesSpawnResolver::PerformSpawn(EntitySpawnPoint& point, std::optional<std::type_index> subType,
                                        const SpawnParams& params) {
    if (_disposed) return;
    _spawnQueue.push_back(SpawnRequest{&point, subType.value_or(std::type_index(typeid(void))), params});
    StartQueue();
}

void EnemiesSpawnResolver::StartQueue() {
    // One runner at a time: a request added while it works is picked up by its loop. The flag is
    // set before the start so that a nested call cannot launch a second one.
    if (_isProcessingSpawnQueue) return;
    _isProcessingSpawnQueue = true;
    _queueRunner = ProcessQueue(PoolToken());
    _queueRunner.Start();
}

Engine::Task<void> EnemiesSpawnResolver::ProcessQueue(Engine::CancellationToken token) {
    try {
        while (!_spawnQueue.empty()) {
            // Checked before each request, as the scene may have gone during the previous one.
            // Cancellation drops everything still queued.
            if (token.IsCancellationRequested() || PoolGone()) throw Engine::OperationCanceled();
            co_await _poolWarmUpTask.WithCancellation(token);
            SpawnRequest request = std::move(_spawnQueue.front());
            // Taken out before processing, so a failing request is not tried again.
            _spawnQueue.pop_front();
            co_await ProcessRequest(std::move(request), token);
        }
    } catch (const Engine::OperationCanceled&) {
        _spawnQueue.clear();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Error while processing enemy spawn queue: ") + error.what());
        _spawnQueue.clear();
    }
    // Reached after normal, cancelled and failed runs alike; without it StartQueue would never
    // start another runner.
    _isProcessingSpawnQueue = false;
}

// Works in two halves around a frame wait. Errors in either are collected in `failure` and handled
// together at the end, because a coroutine cannot await inside a catch block and one bad request
// must not stop the queue.
Engine::Task<void> EnemiesSpawnResolver::ProcessRequest(SpawnRequest request, Engine::CancellationToken token) {
    Enemy* enemy = nullptr;
    std::string failure;
    try {
        EntitySpawnPoint* point = request.SpawnPoint.Get();
        if (point == nullptr) throw std::runtime_error("the spawn point is gone");
        EnemiesPool* pool = Pool();
        if (pool == nullptr) throw std::runtime_error("the scene has no enemy pool");
        enemy = pool->TryGet<Enemy>(request.EntitySubType);
        if (enemy == nullptr)
            throw std::runtime_error("the enemy pool gave no " + SpawnTypeName(request.EntitySubType));
        // Moved while still inactive, so the enemy does not show up for a moment at its old place.
        enemy->transform().SetPosition(point->GetGameObject()->GetTransform().GetPosition());
        enemy->GetGameObject()->SetActive(true);
        InitEnemy(*enemy);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty()) {
        // This wait stands outside both try blocks: a cancellation goes up to ProcessQueue and
        // ends the queue instead of being logged as a failed spawn.
        co_await Engine::NextFrame(token);
        try {
            // Resolved again, because the point may have been destroyed during the wait.
            EntitySpawnPoint* point = request.SpawnPoint.Get();
            if (point == nullptr) throw std::runtime_error("the spawn point is gone");
            // Recorded before the spawn is announced, so listeners already find the enemy's point.
            UpdateDataOnSpawn(*point, *enemy);
            enemy->OnEntitySpawned();
            const bool themed = std::any_of(request.SpawnParams.begin(), request.SpawnParams.end(), [](std::type_index p) {
                return Brask::TypeExtensions::InheritsOrImplements(p, typeid(EnemyThemeParam));
            });
            // A parameter type derived from EnemyThemeParam means the request brings its own
            // theme; the default is used only without one.
            if (!themed && _modelsHolder != nullptr) enemy->ResolveTheme(EnemiesTheme::Default, *_modelsHolder);
            CallOnSpawn(*enemy, *point, request.SpawnParams);
            co_return;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    Engine::Log::Error("Error spawning enemy: " + failure);
    // Nothing stays placed and unlisted, and the point is free for another try.
    if (enemy != nullptr && !_objectPerPointId.contains(enemy)) {
        Detach(*enemy);
        std::erase(_spawnedEntities, static_cast<ISpawnableEntity*>(enemy));
        enemy->Dispose();
        if (EnemiesPool* pool = Pool()) pool->Release(enemy);
    }
    if (EntitySpawnPoint* point = request.SpawnPoint.Get()) FreePointOfFailedSpawn(*point);
}

void EnemiesSpawnResolver::GiveModels(Enemy& enemy) {
    if (_modelsHolder == nullptr) return;
    enemy.InjectModels(_modelsHolder->Get<Gameplay::CharacterInteractionModel>(true),
                       UI::FindHolderModel<Gameplay::Enemies::IEnemiesDropModel>(*_modelsHolder), _settingsModel);
}

// Models go in before Init. The enemy is listed and gets its handlers here, before the frame wait
// in ProcessRequest, so Dispose also finds one that has not been announced yet.
void EnemiesSpawnResolver::InitEnemy(Enemy& enemy) {
    GiveModels(enemy);
    enemy.Init(PlayerCharacter(), SettingsOf(enemy));
    _spawnedEntities.push_back(&enemy);
    Handlers& handlers = _handlers[&enemy];
    handlers.enemy = &enemy;
    handlers.died = Engine::Subscription(enemy.Events().Died, [this](Enemy& dead) { OnEnemyDied(dead); });
    handlers.release = Engine::Subscription(enemy.Events().Release, [this](Enemy& done) { OnEnemyRelease(done); });
}

// Erasing the entry drops both subscriptions and the Ref with it.
void EnemiesSpawnResolver::Detach(Enemy& enemy) { _handlers.erase(&enemy); }

// Removes enemies destroyed from outside, such as with their scene. The listed pointer serves only
// as a map key; whether the enemy still lives is read from the Ref in its handlers entry.
void EnemiesSpawnResolver::PurgeGone() {
    std::erase_if(_spawnedEntities, [this](const ISpawnableEntity* entity) {
        auto found = _handlers.find(entity);
        if (found != _handlers.end() && found->second.enemy) return false;
        if (found != _handlers.end()) _handlers.erase(found);
        _objectPerPointId.erase(entity);
        return true;
    });
}

// Comes before the release: the point is saved as released at death, while the enemy stays listed
// until its release event.
void EnemiesSpawnResolver::OnEnemyDied(Enemy& enemy) {
    UpdateDataOnRelease(enemy);
    CallOnBeforeReleased(enemy);
}

// The enemy is detached and unlisted before it returns to the pool, so a later user of the same
// instance does not trigger old handlers, and listeners of the final event see a list without it.
void EnemiesSpawnResolver::OnEnemyRelease(Enemy& enemy) {
    enemy.Dispose();
    Detach(enemy);
    std::erase(_spawnedEntities, static_cast<ISpawnableEntity*>(&enemy));
    enemy.OnRelease();
    if (EnemiesPool* pool = Pool()) pool->Release(&enemy);
    enemy.OnEntityReleased();
    CallOnRelease(enemy);
}

// Goes straight to the release without the death step, so the save record of the point is left as
// it was.
void EnemiesSpawnResolver::ReleaseEntity(ISpawnableEntity& entity, bool) {
    PurgeGone();
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    // Only what this resolver placed and still holds goes back.
    if (enemy == nullptr || std::find(_spawnedEntities.begin(), _spawnedEntities.end(), &entity) == _spawnedEntities.end())
        return;
    OnEnemyRelease(*enemy);
}

// Hides or shows the placed enemies without releasing them. Enabling brings the view back before
// movement and AI; disabling stops those first and hides the view last.
void EnemiesSpawnResolver::SetResolverEnabled(bool enabled) {
    BaseResolver::SetResolverEnabled(enabled);
    PurgeGone();
    for (ISpawnableEntity* entity : _spawnedEntities) {
        auto* enemy = dynamic_cast<Enemy*>(entity);
        if (enemy == nullptr) continue;
        Gameplay::Enemies::EnemyPathfindingBehaviour* mover = enemy->Pathfinding();
        if (enabled) {
            if (Gameplay::Enemies::EnemyViewHandler* view = enemy->EnemyView()) view->EnableView();
            // An enemy in the middle of a traversal is the one whose movement and AI are switched,
            // in both directions, so the two branches must keep the same condition.
            if (enemy->IsTraversing && mover != nullptr) {
                mover->AllowMovement();
                enemy->ToggleAiComponents(true, true);
            }
        } else {
            // Enemies that are not traversing keep their AI running while hidden.
            if (enemy->IsTraversing && mover != nullptr) {
                mover->BlockMovement();
                enemy->ToggleAiComponents(false, true);
            }
            if (Gameplay::Enemies::EnemyViewHandler* view = enemy->EnemyView()) view->DisableView();
        }
    }
}

void EnemiesSpawnResolver::Dispose() {
    if (_disposed) return;
    // Set first, so a spawn requested by a listener during the teardown is ignored.
    _disposed = true;
    _spawnQueue.clear();
    _lifetimeCancellationTokenSource.Cancel();
    _queueRunner = Engine::Task<void>();
    _poolWarmUpTask = Engine::SharedTask<void>();
    // The dropped runner may not get to its own last line, so the flag is cleared here.
    _isProcessingSpawnQueue = false;
    // After this each listed enemy has a handlers entry with a live Ref, which the loop below
    // depends on when it dereferences without a check.
    PurgeGone();
    while (!_spawnedEntities.empty()) {
        Enemy* enemy = _handlers.at(_spawnedEntities.front()).enemy.Get();
        // Detached ahead of the release, so events raised while the enemy is disposed do not come
        // back here. OnEnemyRelease then removes it from the list, which is what ends the loop.
        Detach(*enemy);
        OnEnemyRelease(*enemy);
    }
    _handlers.clear();
    _objectPerPointId.clear();
}

}  // namespace Tundralis::EntitiesSpawnSystem
