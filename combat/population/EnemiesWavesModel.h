#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "composition/gameplay/IEnemyWavesStart.h"
#include "framework/IDisposable.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class IGameplaySessionTasks;
}

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class ISpawnableEntity;
}  // namespace Tundralis::EntitiesSpawnSystem

namespace Tundralis::Gameplay::Enemies {
class Enemy;
namespace Areas {
class EnemiesAreasModel;
class EnemyArea;
}  // namespace Areas
}  // namespace Tundralis::Gameplay::Enemies

namespace Tundralis::Gameplay::Enemies::WaveSystem {

class EnemiesWavesSettings;

// Once the story reaches the scene's wave task, sends a wave into one of the
// listed horde areas (one enemy per spawn point, a frame apart), waits for
// the area to empty, pauses a random number of minutes of game time and sends
// the next, for as long as the game state lives. Wave enemies still alive a
// remote number of minutes after their spawn are auto-killed. Nothing is saved.
class EnemiesWavesModel final : public ModelBase, public Brask::IDisposable, public IEnemyWavesStart {
public:
    struct Collaborators {
        // The scene's wave settings; without them the model stays inert.
        const EnemiesWavesSettings* settings = nullptr;
        IGameplaySessionTasks* session = nullptr;
        EntitiesSpawnSystem::EntitiesSpawnModel* spawn = nullptr;
        Areas::EnemiesAreasModel* areas = nullptr;
        // The story numbering over all scenes: a task's number (-1 for none)
        // and the last number.
        std::function<int(std::string_view guid)> absoluteTaskNumber;
        int absoluteLastTaskNumber = -1;
        // Minutes a wave enemy may live; read at each spawn.
        std::function<float()> autokillMinutes;
        // Keeps the settings asset loaded while the model lives.
        Engine::AssetHandle settingsHandle;
    };

    explicit EnemiesWavesModel(Collaborators collaborators);
    ~EnemiesWavesModel() override;

    Engine::Event<> WavesStarted;
    Engine::Event<> WavesStopped;

    // The episode's gameplay started: waves begin now or at the first task
    // change once the story has reached the wave task.
    void OnGameLoaded() override;
    bool CanStartWaveSpawn() const;
    // Unforced it does nothing once the loop runs or before the wave task.
    void SetupWave(bool force);
    bool WavesRunning() const { return _wavesStarted; }
    const Areas::EnemyArea* TrackedArea() const { return _trackedArea.Get(); }
    size_t TrackedEnemiesCount() const { return _enemiesTrackingTokens.size(); }

    void Dispose() override;

private:
    Engine::Task<void> StartSpawningWaves(Engine::CancellationToken token);
    Engine::Task<void> SpawnWaveAsync(Engine::CancellationToken token);
    Engine::Task<void> TrackEnemyLifetimeAsync(Engine::Ref<Enemy> enemy, float minutes, Engine::CancellationToken token);
    void EnemySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void EnemyReleased(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void CancelEnemyToken(Enemy* enemy);
    bool AreWaveSpawnsPending() const;

    Collaborators _c;
    Engine::Subscription _taskChanged;
    Engine::Subscription _spawned;
    Engine::Subscription _released;
    Engine::CancellationTokenSource _waveSpawningCts;
    Engine::Task<void> _waveLoop;
    Engine::Ref<Areas::EnemyArea> _trackedArea;
    std::unordered_map<Enemy*, Engine::CancellationTokenSource> _enemiesTrackingTokens;
    bool _wavesStarted = false;
    bool _inert = false;
};

}  // namespace Tundralis::Gameplay::Enemies::WaveSystem
