/*
 * Runs the wave loop as a coroutine and a separate lifetime timer for each spawned wave enemy.
 * SetupWave starts the loop from game load, a task change or a forced call; each turn spawns at a
 * random area, waits until it is empty and then pauses. Spawn events are matched against the
 * tracked area, which the loop sets before it asks for spawns. Cancellation tokens end both kinds
 * of coroutine, and Dispose cancels them all before the model goes.
 */
#include "combat/population/EnemiesWavesModel.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "combat/enemies/Enemy.h"
#include "combat/population/EnemiesAreasModel.h"
#include "combat/population/EnemiesWavesSettings.h"
#include "combat/population/EnemyArea.h"
#include "combat/spawn/EnemiesSpawnResolver.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/SpawnTypes.h"
#include "platform/async/Delay.h"
#include "platform/async/NextFrame.h"
#include "platform/async/OperationCanceled.h"
#include "platform/async/WaitUntil.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Enemies::WaveSystem {

namespace {

constexpr float SecondsPerMinute = 60.0f;

}  // namespace

EnemiesWavesModel::EnemiesWavesModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    if (_c.settings == nullptr) {
        Engine::Log::Error("No Waves settings are attached to the scene context");
        // Inert turns SetupWave into a no-op, so the loop, which reads the settings unchecked,
        // cannot start.
        _inert = true;
        return;
    }
    if (_c.spawn != nullptr) {
        _spawned = Engine::Subscription(_c.spawn->EntitySpawned,
                                        [this](EntitiesSpawnSystem::ISpawnableEntity& entity) { EnemySpawned(entity); });
        _released = Engine::Subscription(_c.spawn->BeforeReleased,
                                         [this](EntitiesSpawnSystem::ISpawnableEntity& entity) { EnemyReleased(entity); });
    }
}

EnemiesWavesModel::~EnemiesWavesModel() { Dispose(); }

void EnemiesWavesModel::OnGameLoaded() {
    if (_inert) return;
    SetupWave(false);
    // Subscribed even when the waves have just started; SetupWave then ignores the changes.
    if (_c.session != nullptr)
        _taskChanged = Engine::Subscription(_c.session->CurrentTaskChangedEvent(),
                                            [this](Tasks::Task*, Tasks::Task*) { SetupWave(false); });
}

// Story numbers over all scenes: a finished chain counts as past its last task.
bool EnemiesWavesModel::CanStartWaveSpawn() const {
    if (_c.settings == nullptr || _c.session == nullptr || !_c.absoluteTaskNumber) return false;
    const Tasks::TaskSettings* task = _c.settings->TaskSettings();
    if (task == nullptr) return false;
    const std::string& latest = _c.session->LatestReachedTaskGuid();
    // With the wave task numbered 12, a latest task of 11 gives false and 12 gives true; a
    // finished chain whose last number is 40 gives 41 and passes.
    const int reached = latest.empty() ? _c.absoluteLastTaskNumber + 1 : _c.absoluteTaskNumber(latest);
    return reached >= _c.absoluteTaskNumber(task->Guid());
}

void EnemiesWavesModel::SetupWave(bool force) {
    if (_inert) return;
    if (!force && (_wavesStarted || !CanStartWaveSpawn())) return;
    // A forced call may find a loop running: its token is cancelled first, and the source is
    // replaced because a cancelled token would end the new loop at its first check.
    _waveSpawningCts.Cancel();
    _waveSpawningCts = Engine::CancellationTokenSource();
    _waveLoop = StartSpawningWaves(_waveSpawningCts.Token());
    _waveLoop.Start();
}

Engine::Task<void> EnemiesWavesModel::StartSpawningWaves(Engine::CancellationToken token) {
    WavesStarted.Raise();
    _wavesStarted = true;
    while (!token.IsCancellationRequested()) {
        try {
            co_await SpawnWaveAsync(token);
        } catch (const Engine::OperationCanceled&) {
            // Caught apart from other errors: a cancellation ends the loop, while a failed wave is
            // logged and the loop goes on.
            break;
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Wave spawning error: ") + error.what());
        }
        // A failed wave keeps its pause too: a persistent error (no area
        // listed) must not spin the frame.
        try {
            // The interval is drawn in minutes: 2.5 becomes 150 seconds.
            co_await Engine::Delay(_c.settings->GetRandomWaveInterval() * SecondsPerMinute, token);
        } catch (const Engine::OperationCanceled&) {
            break;
        }
    }
    WavesStopped.Raise();
}

Engine::Task<void> EnemiesWavesModel::SpawnWaveAsync(Engine::CancellationToken token) {
    const SerializableGuid& areaId = _c.settings->GetRandomAreaId();
    Areas::EnemyArea* area = SceneObjectsRegistry::GetGuidOwner<Areas::EnemyArea>(
        EntitiesSpawnSystem::CanonicalGuidText(areaId.Value.value_or(std::string())));
    _trackedArea = area;
    // Only this wave ends; the loop pauses and then draws an area again.
    if (area == nullptr) {
        Engine::Log::Warning("Tracked area not found. Stopping wave spawn.");
        co_return;
    }
    Engine::Log::Info("Spawning wave at area: " + area->GetName() +
                      " | time: " + std::to_string(Engine::Time::ScaledTime()));
    const EnemyWave& wave = _c.settings->WaveSettings();
    if (!wave.EntityType()) throw std::runtime_error("the wave names no entity type");
    // A copy: the area's list must not change under the frames between spawns.
    const std::vector<SerializableGuid> points = area->AreasSpawnPointsIds();
    for (const SerializableGuid& point : points) {
        if (_c.spawn != nullptr)
            _c.spawn->ForceEntitySpawn(*wave.EntityType(), wave.SubType(), wave.SpawnParams(), point, true, false);
        co_await Engine::NextFrame(token);
    }
    co_await Engine::NextFrame(token);
    // The enemies' resolver places them one a frame once its pool is warm: the
    // area counts as emptied only after each request was placed or failed.
    {
        Engine::WaitUntil placed([this] { return !AreWaveSpawnsPending(); }, token);
        co_await placed;
    }
    // The area may vanish during the wait; the reference then yields null and the wait ends, as it
    // does without an areas model.
    Engine::Ref<Areas::EnemyArea> tracked(area);
    Engine::WaitUntil emptied(
        [this, tracked] {
            const Areas::EnemyArea* current = tracked.Get();
            return current == nullptr || _c.areas == nullptr || !_c.areas->AreAnyEnemiesInArea(*current);
        },
        token);
    co_await emptied;
}

// With no spawn model, entity type or matching resolver nothing counts as pending, so the wait
// ends at once.
bool EnemiesWavesModel::AreWaveSpawnsPending() const {
    const std::optional<std::type_index> type = _c.settings->WaveSettings().EntityType();
    if (_c.spawn == nullptr || !type) return false;
    const auto* enemies = dynamic_cast<const EntitiesSpawnSystem::EnemiesSpawnResolver*>(_c.spawn->FindResolver(*type));
    return enemies != nullptr && enemies->IsProcessingSpawnQueue();
}

void EnemiesWavesModel::EnemySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    Areas::EnemyArea* area = _trackedArea.Get();
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    if (area == nullptr || enemy == nullptr || !area->IsEnemyFromArea(*enemy)) return;
    if (_enemiesTrackingTokens.contains(enemy)) return;
    Engine::CancellationTokenSource source;
    _enemiesTrackingTokens.emplace(enemy, source);
    // Five minutes by default, which is 300 seconds in the timer; the value is fixed for this
    // enemy from here on.
    const float minutes = _c.autokillMinutes ? _c.autokillMinutes() : 5.0f;
    TrackEnemyLifetimeAsync(Engine::Ref<Enemy>(enemy), minutes, source.Token()).Forget();
}

// Cancelled means its owner already let the enemy go (or the model is
// disposed, maybe freed): nothing of the model is touched then.
Engine::Task<void> EnemiesWavesModel::TrackEnemyLifetimeAsync(Engine::Ref<Enemy> enemy, float minutes,
                                                              Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(minutes * SecondsPerMinute, token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // Cancellation may arrive as the delay ends without throwing, so the token is checked again
    // before a member is touched.
    if (token.IsCancellationRequested()) co_return;
    Enemy* alive = enemy.Get();
    // Untracked before the kill, so a release that follows finds no entry to cancel.
    CancelEnemyToken(alive);
    if (alive != nullptr && alive->IsAlive()) alive->Autokill();
}

void EnemiesWavesModel::EnemyReleased(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    CancelEnemyToken(dynamic_cast<Enemy*>(&entity));
}

void EnemiesWavesModel::CancelEnemyToken(Enemy* enemy) {
    if (enemy == nullptr) return;
    auto found = _enemiesTrackingTokens.find(enemy);
    if (found == _enemiesTrackingTokens.end()) return;
    // The copy outlives the erased entry, and erasing before cancelling means the enemy is already
    // untracked when the cancellation takes effect.
    Engine::CancellationTokenSource source = found->second;
    _enemiesTrackingTokens.erase(found);
    source.Cancel();
}

void EnemiesWavesModel::Dispose() {
    _taskChanged = Engine::Subscription();
    _c.session = nullptr;
    _spawned = Engine::Subscription();
    _released = Engine::Subscription();
    _c.spawn = nullptr;
    _waveSpawningCts.Cancel();
    // The timers run detached and may outlast the model; a cancelled one returns without touching
    // it.
    for (auto& entry : _enemiesTrackingTokens) entry.second.Cancel();
    _enemiesTrackingTokens.clear();
    // The loop is dropped here rather than left to notice the cancellation on
    // a later frame, when the model may be gone.
    const bool wasRunning = _waveLoop.IsValid() && !_waveLoop.IsCompleted();
    _waveLoop = Engine::Task<void>();
    // The dropped loop can no longer reach its own raise, so it is done here; a loop that had
    // completed has already raised it.
    if (wasRunning) WavesStopped.Raise();
    _wavesStarted = false;
    _inert = true;
    // The pointer is cleared before the handle that keeps its asset loaded lets go.
    _c.settings = nullptr;
    _c.settingsHandle.Release();
}

}  // namespace Tundralis::Gameplay::Enemies::WaveSystem
