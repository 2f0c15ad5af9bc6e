/*
 * Runs a task to kill the enemies of chosen spawn points, optionally spawning them at its start,
 * and marks them on the HUD. Two separate records are used. Progress and completion come from the
 * spawn model, which is asked which points had their entity released. The list of spawned enemies,
 * fed by spawn and release events, serves only the markers and the camera. The events are
 * subscribed in the constructor, so enemies that appear before the start are tracked too, and
 * their markers are added once the HUD's indicator layer is known.
 */
#include "tasks/kinds/KillEnemiesTask.h"

#include <limits>

#include <glm/geometric.hpp>

#include "framework/SerializableType.h"
#include "framework/TextFormat.h"
#include "framework/TypeExtensions.h"
#include "platform/core/Transform.h"
#include "sdk/IGameplayWindowSource.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/IEntitiesSpawnTracking.h"
#include "tasks/kinds/IEnemy.h"
#include "tasks/kinds/IEnemyIcons.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "tasks/view_models/KillEnemiesTaskViewModel.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis::Gameplay::Tasks {

using EntitiesSpawnSystem::ISpawnableEntity;

namespace {

const Enemies::IEnemy* AsEnemy(ISpawnableEntity& entity) { return dynamic_cast<const Enemies::IEnemy*>(&entity); }

}  // namespace

KillEnemiesTask::KillEnemiesTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                 std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TypedTask(index, models, settings, std::move(provider)) {
    _entitiesSpawnModel = ModelsHolderExtensions::Find<IEntitiesSpawnTracking>(models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    _sessionTasks = ModelsHolderExtensions::Find<IGameplaySessionTasks>(models);
    _uiWindows = ModelsHolderExtensions::Find<UI::IGameplayWindowSource>(models);
    if (auto* scenes = ModelsHolderExtensions::Find<ScenesModel>(models))
        _sceneContext = scenes->TryGetActiveSceneContext<GameplaySceneContext>(true);
    // While this type is empty nothing is spawned, progress stays unknown and the task does not
    // complete.
    _enemyType = SerializableType::GetTypeFromStr(Enemies::IEnemy::EnemyClassName);
    if (_entitiesSpawnModel != nullptr) {
        _beforeReleased = Engine::Subscription(_entitiesSpawnModel->BeforeReleasedEvent(),
                                               [this](ISpawnableEntity& entity) { HandleEnemyRelease(entity); });
        _entityOnPointSpawned = Engine::Subscription(
            _entitiesSpawnModel->EntityOnPointSpawnedWithId(),
            [this](ISpawnableEntity& entity, const SerializableGuid& point) { HandleEntitySpawnOnPoint(entity, point); });
    }
}

KillEnemiesTask::~KillEnemiesTask() = default;

std::type_index KillEnemiesTask::ViewModelType() const { return typeid(UI::Tasks::KillEnemiesTaskViewModel); }

void KillEnemiesTask::OnStarted() {
    TypedTask::OnStarted();
    // Spawning comes before the HUD lookup: enemies tracked by then have no marker yet, and
    // SpawnIndicators adds one for each in a single pass.
    if (_taskSettings->SpawnOnTaskStart() && _entitiesSpawnModel != nullptr && _enemyType) {
        std::vector<std::pair<std::string, bool>> populated;
        // A false result spawns nothing, whereas a true result with an empty list spawns every
        // entry.
        if (_entitiesSpawnModel->TryGetPopulatedSpawnPointsWithState(*_enemyType, populated))
            SpawnEnemiesBasedOnData(populated);
    }
    if (_uiWindows == nullptr) return;
    if (UI::IGameplayWindow* window = _uiWindows->FindGameplayWindow()) {
        _offScreenTargetIndicatorsViewModel = window->OffScreenTargetIndicators();
        SpawnIndicators();
        return;
    }
    // The HUD is not up yet: its indicators come when its window has shown.
    if (auto* shown = _uiWindows->UIEntityShowingCompletedEvent())
        _uiEntityShowingCompleted = Engine::Subscription(
            *shown, [this](Brask::UICore::UIEntity* entity) { HandleUIEntityShowComplete(entity); });
}

void KillEnemiesTask::HandleUIEntityShowComplete(Brask::UICore::UIEntity* entity) {
    auto* window = dynamic_cast<UI::IGameplayWindow*>(entity);
    if (window == nullptr) return;
    // The subscription stays active, so this can run again for a later gameplay window; adding a
    // marker to a target that already has one does nothing.
    _offScreenTargetIndicatorsViewModel = window->OffScreenTargetIndicators();
    SpawnIndicators();
}

// Spawns the entries whose point is not recorded as released, so enemies already killed do not
// come back. Example: with A released, B listed but not released and C not listed, entries A, B
// and C give spawns at B and C.
void KillEnemiesTask::SpawnEnemiesBasedOnData(const std::vector<std::pair<std::string, bool>>& populated) {
    if (populated.empty()) {
        DefaultEnemiesSpawn();
        return;
    }
    for (const auto& entry : _taskSettings->EnemiesToKillData()) {
        // Recorded points are plain strings, so the id is compared in its ToString form.
        const std::string key = entry.SpawnPointId.ToString();
        bool killed = false;
        for (const auto& [point, released] : populated)
            if (point == key && released) killed = true;
        if (!killed) SpawnEnemy(entry);
    }
}

void KillEnemiesTask::DefaultEnemiesSpawn() {
    for (const auto& entry : _taskSettings->EnemiesToKillData()) SpawnEnemy(entry);
}

// Needs a non-null spawn model, which OnStarted checks before any spawning begins. An entry
// without an enemy type is skipped.
void KillEnemiesTask::SpawnEnemy(const KillEnemiesTaskSettings::CountOfEnemiesToKill& entry) {
    if (!entry.EnemyType) return;
    _entitiesSpawnModel->ForceEntitySpawn(*entry.EnemyType, entry.EnemySubType, entry.SpawnParams(),
                                          entry.SpawnPointId, false, false);
}

void KillEnemiesTask::HandleEntitySpawnOnPoint(ISpawnableEntity& entity, const SerializableGuid& pointId) {
    // Other entities, and enemies on points this task does not list, are ignored.
    if (AsEnemy(entity) == nullptr || !_taskSettings->HasSpawnPoint(pointId)) return;
    // The raw pointer identifies the entity, and the reference beside it tells whether that
    // pointer may still be used. Test the reference before reading through the pointer.
    _spawnedEnemies.push_back({&entity, Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(&entity))});
    AddIndicator(entity);
}

void KillEnemiesTask::HandleEnemyRelease(ISpawnableEntity& entity) {
    for (auto it = _spawnedEnemies.begin(); it != _spawnedEnemies.end(); ++it) {
        // Compared by address only, so entries whose object is gone can be passed over without
        // touching them.
        if (it->entity != &entity) continue;
        RemoveIndicator(entity);
        _spawnedEnemies.erase(it);
        // Leaving at once matters, because erasing has made the iterator invalid.
        return;
    }
}

// Also covers enemies tracked before the indicator layer was known, for which AddIndicator had
// returned early.
void KillEnemiesTask::SpawnIndicators() {
    for (const TrackedEnemy& enemy : _spawnedEnemies)
        if (enemy.object) AddIndicator(*enemy.entity);
}

bool KillEnemiesTask::IsCurrent() const { return _sessionTasks != nullptr && _sessionTasks->CurrentTask() == this; }

void KillEnemiesTask::AddIndicator(ISpawnableEntity& enemy) {
    // Markers belong to the session's current task only; for another task the enemy stays tracked
    // but unmarked.
    if (_offScreenTargetIndicatorsViewModel == nullptr || !IsCurrent()) return;
    std::string icon;
    const Enemies::IEnemy* typed = AsEnemy(enemy);
    const auto* icons = _settingsModel != nullptr ? _settingsModel->Local().Enemies<Enemies::IEnemyIcons>() : nullptr;
    // If the settings, the enemy interface or its type is missing, the marker is still added, with
    // an empty icon.
    if (icons != nullptr && typed != nullptr && typed->EnemyType()) icon = icons->GetEnemyIcon(*typed->EnemyType());
    _offScreenTargetIndicatorsViewModel->AddIndicator(&enemy.transform(), icon,
                                                      UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator,
                                                      1.0f);
}

// Does not ask IsCurrent, so a marker can be taken down even after the session has moved to
// another task.
void KillEnemiesTask::RemoveIndicator(ISpawnableEntity& enemy) {
    if (_offScreenTargetIndicatorsViewModel != nullptr)
        _offScreenTargetIndicatorsViewModel->RemoveIndicator(&enemy.transform());
}

// Calls visit for each point of the enemy type that the settings also list. The result tells
// whether the points could be read at all, not whether any matched. visit must not start another
// walk, since that would hand the list being iterated back to the spawn model to be filled.
template <typename Visit>
bool KillEnemiesTask::ForEachMatchingPoint(Visit&& visit) const {
    if (_entitiesSpawnModel == nullptr || !_enemyType) return false;
    // The kept list: progress and completion are polled while the task runs.
    if (!_entitiesSpawnModel->GetSpawnPointIdsByType(*_enemyType, false, _matchingPointIds)) return false;
    for (const SerializableGuid& point : _matchingPointIds)
        if (_taskSettings->HasSpawnPoint(point)) visit(point);
    return true;
}

// Returns released and total points. Example: three matching points with two released give {2, 3},
// no matching point gives {0, 0}, and an unreadable list gives {-1, 0}, so callers can tell
// unknown from no progress.
std::pair<int, int> KillEnemiesTask::GetProgress() const {
    int released = 0;
    int total = 0;
    const bool known = ForEachMatchingPoint([&](const SerializableGuid& point) {
        ++total;
        if (_entitiesSpawnModel->WasEntityReleasedOnPoint(*_enemyType, point)) ++released;
    });
    if (!known) return {-1, 0};
    return {released, total};
}

bool KillEnemiesTask::IsCompleted() {
    bool all = true;
    const bool known = ForEachMatchingPoint([&](const SerializableGuid& point) {
        // After the first unreleased point the model is not asked again, though the walk itself
        // goes on.
        if (all && !_entitiesSpawnModel->WasEntityReleasedOnPoint(*_enemyType, point)) all = false;
    });
    // No matching point at all counts as done; no list at all does not.
    return known && all;
}

std::optional<std::vector<ICameraFocusable*>> KillEnemiesTask::ProvideCameraTarget() {
    std::vector<ICameraFocusable*> targets;
    // With no tracked enemy the result is an empty list, not an empty optional.
    if (_spawnedEnemies.empty()) return targets;
    if (_spawnedEnemies.size() == 1) {
        const TrackedEnemy& only = _spawnedEnemies.front();
        targets.push_back(only.object ? dynamic_cast<ICameraFocusable*>(only.entity) : nullptr);
    }
    const GameplaySceneContext* scene = _sceneContext.Get();
    const Engine::Component* character = scene != nullptr ? scene->Character() : nullptr;
    // Without a scene or character, distances are measured from the world origin.
    const glm::vec3 from = character != nullptr ? character->GetTransform()->GetPosition() : glm::vec3(0.0f);
    ICameraFocusable* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const TrackedEnemy& enemy : _spawnedEnemies) {
        // The reference is tested first because the entity may only be read while its object
        // exists. Enemies ready for release are passed over as targets.
        if (!enemy.object || enemy.entity->IsReadyToRelease()) continue;
        const float distance = glm::distance(from, enemy.entity->transform().GetPosition());
        // Strictly nearer: the first of equally near enemies wins.
        if (nearest == nullptr || distance < best) {
            best = distance;
            nearest = dynamic_cast<ICameraFocusable*>(enemy.entity);
        }
    }
    // Null is added when every tracked enemy was passed over.
    targets.push_back(nearest);
    return targets;
}

std::string KillEnemiesTask::GetLogString() const {
    StringBuilder = "Kill enemies: ";
    for (const auto& entry : _taskSettings->EnemiesToKillData()) {
        const std::string type = entry.EnemyType ? Brask::TypeExtensions::GetFullName(*entry.EnemyType) : std::string();
        // A missing type or point id is written as empty text, so each entry still gets its own
        // line.
        StringBuilder += Brask::TextFormat::Format("Enemy of type: {0} on spawn point with id {1}", type,
                                                   entry.SpawnPointId.Value.value_or(std::string()));
        StringBuilder += "\n";
    }
    return StringBuilder;
}

void KillEnemiesTask::Dispose() {
    TypedTask::Dispose();
    // These handlers capture this; dropping them stops spawns, releases and window events from
    // reaching a disposed task.
    _entityOnPointSpawned.Reset();
    _beforeReleased.Reset();
    _uiEntityShowingCompleted.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
