#include "combat/population/EnemiesVisibilityModel.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/core/Time.h"

namespace Tundralis::Gameplay::Enemies {

using EntitiesSpawnSystem::ISpawnableEntity;
using Planes = Engine::GeometryUtility::FrustumPlanes;

EnemiesVisibilityModel::EnemiesVisibilityModel(EntitiesSpawnSystem::EntitiesSpawnModel* spawnModel,
                                               Engine::Camera* mainCamera)
    : _spawnModel(spawnModel), _mainCamera(mainCamera) {}

void EnemiesVisibilityModel::CalculateViewportPlanes(const Engine::Camera& camera, float margin, Planes& planes) {
    glm::mat4 projection = camera.GetProjectionMatrix();
    if (margin > 0.0f) {
        // The view reaches `margin` of the viewport beyond each edge.
        const float widen = 1.0f / (1.0f + 2.0f * margin);
        projection[0][0] *= widen;
        projection[1][1] *= widen;
    }
    Engine::GeometryUtility::CalculateFrustumPlanes(projection * camera.GetWorldToCameraMatrix(), planes);
}

void EnemiesVisibilityModel::EnsureViewportPlanes(float margin, Planes& planes, std::int64_t& frameStamp) {
    const std::int64_t frame = Engine::Time::FrameCount();
    if (frameStamp == frame) return;
    const Engine::Camera* camera = _mainCamera.Get();
    if (camera == nullptr) return;
    CalculateViewportPlanes(*camera, margin, planes);
    frameStamp = frame;
    ++_planeComputations;
}

bool EnemiesVisibilityModel::Inside(const Planes& planes, const Engine::Renderer& renderer) const {
    return Engine::GeometryUtility::TestPlanesAABB(planes, renderer.GetBounds());
}

bool EnemiesVisibilityModel::IsEnemyVisible(Enemy& enemy) {
    Engine::Renderer* renderer = enemy.MainRenderer();
    if (!_mainCamera || renderer == nullptr) return false;
    EnsureViewportPlanes(ViewportMarginToEnable, _enablePlanes, _enablePlanesFrame);
    return Inside(_enablePlanes, *renderer);
}

void EnemiesVisibilityModel::Update() {
    if (!_mainCamera || _spawnModel == nullptr) return;
    if (_enabled) {
        EnsureViewportPlanes(ViewportMarginToEnable, _enablePlanes, _enablePlanesFrame);
        EnsureViewportPlanes(ViewportMarginToDisable, _disablePlanes, _disablePlanesFrame);
    }
    CheckEnemiesVisibilityOnScreen();
    if (_enabled) ManageEnemiesLogicOffScreen();
}

void EnemiesVisibilityModel::Leave(Enemy& enemy) {
    _visibleEnemies.erase(&enemy);
    OnVisibilityChanged.Raise(!_visibleEnemies.empty());
    OnEnemyVisibilityChanged.Raise(enemy, false);
}

void EnemiesVisibilityModel::Enter(Enemy& enemy) {
    _visibleEnemies.insert(&enemy);
    OnVisibilityChanged.Raise(!_visibleEnemies.empty());
    OnEnemyVisibilityChanged.Raise(enemy, true);
}

void EnemiesVisibilityModel::CheckEnemiesVisibilityOnScreen() {
    const auto* live = _spawnModel->GetEntitiesByType(typeid(Enemy));
    bool considered = false;
    if (live != nullptr)
        for (ISpawnableEntity* entity : *live) {
            auto* enemy = dynamic_cast<Enemy*>(entity);
            if (enemy == nullptr) continue;
            Engine::Renderer* renderer = enemy->MainRenderer();
            const bool visible = _visibleEnemies.contains(enemy);
            if (renderer != nullptr && !renderer->IsEnabled()) {
                if (visible) Leave(*enemy);
                continue;
            }
            considered = true;
            if (!enemy->IsAlive()) {
                if (visible) Leave(*enemy);
                continue;
            }
            if (renderer == nullptr) continue;
            if (visible) {
                if (!Inside(_disablePlanes, *renderer)) Leave(*enemy);
            } else if (Inside(_enablePlanes, *renderer)) {
                Enter(*enemy);
            }
        }
    // Enemies gone from the spawn system while seen are forgotten once none is left to consider.
    if (!considered && !_visibleEnemies.empty()) {
        _visibleEnemies.clear();
        OnVisibilityChanged.Raise(false);
    }
}

EnemyViewHandler* EnemiesVisibilityModel::ViewHandlerOf(Enemy& enemy) {
    Engine::Ref<EnemyViewHandler>& cached = _enemyViewHandlers[&enemy];
    if (!cached) cached = enemy.GetEnemyComponentOfType<EnemyViewHandler>();
    return cached.Get();
}

void EnemiesVisibilityModel::ManageEnemiesLogicOffScreen() {
    const auto* live = _spawnModel->GetEntitiesByType(typeid(Enemy));
    if (live == nullptr) return;
    for (ISpawnableEntity* entity : *live) {
        auto* enemy = dynamic_cast<Enemy*>(entity);
        if (enemy == nullptr) continue;
        if (!enemy->IsAlive()) {
            // A pooled enemy spawned again starts afresh.
            _enemyLogicEnabledState.erase(enemy);
            _enemyViewHandlers.erase(enemy);
            continue;
        }
        EnemyViewHandler* view = ViewHandlerOf(*enemy);
        if (view != nullptr && view->IgnoreOffScreenOptimization()) {
            SetEnemyLogicEnabledState(*enemy, true);
            continue;
        }
        Engine::Renderer* renderer = enemy->MainRenderer();
        if (renderer == nullptr) continue;
        if (Inside(_enablePlanes, *renderer)) SetEnemyLogicEnabledState(*enemy, true);
        else if (!Inside(_disablePlanes, *renderer) && enemy->CanDisableOffScreen())
            SetEnemyLogicEnabledState(*enemy, false);
    }
}

void EnemiesVisibilityModel::SetEnemyLogicEnabledState(Enemy& enemy, bool enabled) {
    auto [state, added] = _enemyLogicEnabledState.try_emplace(&enemy, enabled);
    if (!added && state->second == enabled) return;
    state->second = enabled;
    enemy.HandleEnemyOffScreen(enabled);
}

void EnemiesVisibilityModel::SetEnabled(bool enabled) {
    if (_enabled && !enabled && _spawnModel != nullptr)
        if (const auto* live = _spawnModel->GetEntitiesByType(typeid(Enemy)))
            for (ISpawnableEntity* entity : *live)
                if (auto* enemy = dynamic_cast<Enemy*>(entity); enemy != nullptr && enemy->IsAlive())
                    SetEnemyLogicEnabledState(*enemy, true);
    _enabled = enabled;
}

void EnemiesVisibilityModel::Dispose() {
    _visibleEnemies.clear();
    _enemyLogicEnabledState.clear();
    _enemyViewHandlers.clear();
}

}  // namespace Tundralis::Gameplay::Enemies
