/*
 * Applies spawn parameters to an entity by way of its enemy components. ResolveParam narrows the
 * entity to Enemy and passes it on to ResolveForEnemy; any other entity is left unchanged.
 * Wandering and sitting share a helper that readies the component before their own set-up call.
 */
#include "combat/spawn/EntitySpawnParams.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/IEnemySpawnBehaviours.h"

namespace Tundralis::EntitiesSpawnSystem {

namespace {

using Gameplay::Enemies::Enemy;
using Gameplay::Enemies::EnemyComponent;

// The enemy's component implementing I, activated and initialised with the enemy's init values.
template <typename I>
I* ActivateBehaviour(Enemy& enemy) {
    I* behaviour = enemy.GetEnemyComponentOfType<I>();
    // A cast of null gives null, so this one check covers both a missing component and one that is
    // not an EnemyComponent.
    auto* component = dynamic_cast<EnemyComponent*>(behaviour);
    if (component == nullptr) return nullptr;
    // Activation and Init both come before the return, so callers run their set-up on an
    // initialised component.
    component->ActivateComponent();
    EnemyComponent::InitValues values = enemy.GetInitValues();
    component->Init(values);
    return behaviour;
}

}  // namespace

void EntityBehaviourParam::ResolveParam(ISpawnableEntity& entity, IModelsHolder& models) {
    if (auto* enemy = dynamic_cast<Enemy*>(&entity)) ResolveForEnemy(*enemy, models);
}

void WanderingEnemy::ResolveForEnemy(Enemy& enemy, IModelsHolder&) {
    if (auto* wandering = ActivateBehaviour<Gameplay::Enemies::IEnemyWanderingSetup>(enemy)) wandering->SetUpWanderConfig();
}

void SittingEnemy::ResolveForEnemy(Enemy& enemy, IModelsHolder&) {
    if (auto* sitting = ActivateBehaviour<Gameplay::Enemies::IEnemySittingSetup>(enemy)) sitting->PrepareDestructibleForEnemy();
}

void ExcludeWolfFromPackParam::ResolveForEnemy(Enemy& enemy, IModelsHolder&) {
    auto* member = enemy.GetEnemyComponentOfType<Gameplay::Enemies::IWolfPackMember>();
    // An enemy without a pack component is skipped.
    if (auto* component = dynamic_cast<EnemyComponent*>(member)) component->DeactivateComponent();
}

// The theme is fetched by a call at each resolve, not stored as a fixed value.
void EnemyThemeParam::ResolveForEnemy(Enemy& enemy, IModelsHolder& models) { enemy.ResolveTheme(_theme(), models); }

}  // namespace Tundralis::EntitiesSpawnSystem
