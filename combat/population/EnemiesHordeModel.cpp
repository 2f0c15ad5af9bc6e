/*
 * Moves horde enemies by one of two means and keeps the choice in step with what the camera sees.
 * InitializeEnemyInHorde registers the enemy, starts its traversal and, for manual movement, loads
 * the rail; from then on visibility events flip the rail's manual movement on and off. The set of
 * registered enemies gates those events, and a per-enemy subscription shuts the rail down when
 * traversal ends. Unregistering or disposing drops both.
 */
#include "combat/population/EnemiesHordeModel.h"

#include <utility>

#include "combat/IEnemiesVisibility.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemySimpleMovementBehavior.h"
#include "combat/enemies/EnemyTraversingBehavior.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

// A behaviour switched on for this life: active, enabled, initialised like the others.
void Awaken(Enemy& enemy, EnemyComponent& component) {
    component.ActivateComponent();
    component.SetEnabled(true);
    EnemyComponent::InitValues values = enemy.GetInitValues();
    component.Init(values);
}

}  // namespace

EnemiesHordeModel::EnemiesHordeModel(IEnemiesVisibility* visibilityModel) : _visibilityModel(visibilityModel) {
    if (_visibilityModel != nullptr)
        _visibilityChanged = Engine::Subscription(_visibilityModel->EnemyVisibilityChanged(),
                                                  [this](Enemy& enemy, bool visible) { OnEnemyVisibilityChanged(enemy, visible); });
}

EnemiesHordeModel::~EnemiesHordeModel() { Dispose(); }

void EnemiesHordeModel::InitializeEnemyInHorde(Enemy& enemy, const glm::vec3& destination, bool manualMovement,
                                               std::vector<glm::vec3> path) {
    auto* traversing = enemy.GetEnemyComponentOfType<EnemyTraversingBehavior>();
    if (traversing == nullptr) return;
    if (!traversing->IsComponentActive()) Awaken(enemy, *traversing);
    // Registered before the visibility call at the end, which ignores enemies outside the set.
    _enemiesInHorde.insert(&enemy);
    traversing->StartTraversing(destination);
    auto* rail = enemy.GetEnemyComponentOfType<EnemySimpleMovementBehavior>();
    if (rail != nullptr && !rail->IsComponentActive() && manualMovement) {
        Awaken(enemy, *rail);
        rail->SetHordePathData(std::move(path));
        _traverseEnds.insert_or_assign(
            &enemy, Engine::Subscription(traversing->TraversingEnded, [this](Enemy& ended) { OnTraverseEnd(ended); }));
    }
    // The event reports only changes, so the present state is applied once by hand; otherwise an
    // enemy starting off screen would wait for a change before its rail moved it.
    const bool visible = _visibilityModel != nullptr && _visibilityModel->IsEnemyVisible(enemy);
    OnEnemyVisibilityChanged(enemy, visible);
}

void EnemiesHordeModel::OnEnemyVisibilityChanged(Enemy& enemy, bool visible) {
    if (!_enemiesInHorde.contains(&enemy) || !enemy.IsAlive()) return;
    auto* rail = enemy.GetEnemyComponentOfType<EnemySimpleMovementBehavior>();
    if (rail == nullptr || !rail->IsComponentActive()) return;
    // On screen the tree's path finding walks it; off screen the rail does.
    if (visible) rail->DisableManualMovement();
    else rail->EnableManualMovement();
}

// The enemy stays in the horde set, so IsInHorde still holds; later visibility events stop at the
// inactive rail.
void EnemiesHordeModel::OnTraverseEnd(Enemy& enemy) {
    _traverseEnds.erase(&enemy);
    if (auto* rail = enemy.GetEnemyComponentOfType<EnemySimpleMovementBehavior>()) {
        rail->Stop();
        rail->DeactivateComponent();
        rail->SetEnabled(false);
    }
}

// Dropping the subscription as well keeps a later end of traversal from reaching OnTraverseEnd.
void EnemiesHordeModel::UnregisterEnemyFromHorde(Enemy& enemy) {
    if (!_enemiesInHorde.contains(&enemy)) return;
    if (auto* rail = enemy.GetEnemyComponentOfType<EnemySimpleMovementBehavior>()) rail->Stop();
    _enemiesInHorde.erase(&enemy);
    _traverseEnds.erase(&enemy);
}

void EnemiesHordeModel::Dispose() {
    _visibilityChanged = Engine::Subscription();
    _traverseEnds.clear();
    _enemiesInHorde.clear();
    _visibilityModel = nullptr;
}

}  // namespace Tundralis::Gameplay::Enemies
