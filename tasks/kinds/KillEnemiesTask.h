#pragma once

#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "tasks/core/TypedTask.h"
#include "tasks/kinds/KillEnemiesTaskSettings.h"

namespace Brask::UICore {
class UIEntity;
}

namespace Tundralis {
class IEntitiesSpawnTracking;
class IGameplaySessionTasks;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::EntitiesSpawnSystem {
class ISpawnableEntity;
}

namespace Tundralis::UI {
class IGameplayWindowSource;
class IOffScreenTargetIndicatorsViewModel;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay {
class GameplaySceneContext;
}

namespace Tundralis::Gameplay::Tasks {

// Kill the enemies of a list of spawn points. Enemies spawned on those points
// are tracked from construction on, current or not; while current they carry
// off-screen indicators. Complete once every listed point the spawn system
// holds had its enemy released.
class KillEnemiesTask : public TypedTask<KillEnemiesTaskSettings> {
public:
    KillEnemiesTask(int index, IModelsHolder* models, const TaskSettings* settings,
                    std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);
    ~KillEnemiesTask() override;

    std::type_index ViewModelType() const override;
    // The nearest live tracked enemy to the character (after the only one, when there is one).
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    bool IsCompleted() override;
    std::string GetLogString() const override;
    void Dispose() override;

    // (released, points) over the listed points the spawn system holds for
    // enemies; (-1, 0) when it holds no point list for them.
    std::pair<int, int> GetProgress() const;

    // The spawn model's model, for the view model.
    IEntitiesSpawnTracking* SpawnModel() const { return _entitiesSpawnModel; }
    size_t TrackedEnemiesCount() const { return _spawnedEnemies.size(); }

protected:
    void OnStarted() override;

private:
    struct TrackedEnemy {
        EntitiesSpawnSystem::ISpawnableEntity* entity;
        // The enemy's scene object: a destroyed one is skipped.
        Engine::Ref<Engine::Object> object;
    };

    void SpawnEnemiesBasedOnData(const std::vector<std::pair<std::string, bool>>& populated);
    void DefaultEnemiesSpawn();
    void SpawnEnemy(const KillEnemiesTaskSettings::CountOfEnemiesToKill& entry);
    void SpawnIndicators();
    void AddIndicator(EntitiesSpawnSystem::ISpawnableEntity& enemy);
    void RemoveIndicator(EntitiesSpawnSystem::ISpawnableEntity& enemy);
    void HandleEntitySpawnOnPoint(EntitiesSpawnSystem::ISpawnableEntity& entity, const SerializableGuid& pointId);
    void HandleEnemyRelease(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void HandleUIEntityShowComplete(Brask::UICore::UIEntity* entity);
    // Calls visit(point id) for each listed point the spawn system holds; false without a list.
    template <typename Visit>
    bool ForEachMatchingPoint(Visit&& visit) const;
    bool IsCurrent() const;

    IEntitiesSpawnTracking* _entitiesSpawnModel = nullptr;
    Engine::Ref<GameplaySceneContext> _sceneContext;
    SettingsModel* _settingsModel = nullptr;
    IGameplaySessionTasks* _sessionTasks = nullptr;
    // The HUD window lookup (the base class's _uiModel is the overlay check).
    UI::IGameplayWindowSource* _uiWindows = nullptr;
    UI::IOffScreenTargetIndicatorsViewModel* _offScreenTargetIndicatorsViewModel = nullptr;
    std::vector<TrackedEnemy> _spawnedEnemies;
    mutable std::vector<SerializableGuid> _matchingPointIds;  // reused by ForEachMatchingPoint
    // The registered enemy class; none when combat's types are not registered.
    std::optional<std::type_index> _enemyType;
    Engine::Subscription _entityOnPointSpawned;
    Engine::Subscription _beforeReleased;
    Engine::Subscription _uiEntityShowingCompleted;
};

}  // namespace Tundralis::Gameplay::Tasks
