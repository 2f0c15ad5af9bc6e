/*
 * Sends an enemy to a point by writing variables of its behaviour tree, and keeps a flag of its
 * own beside them. StartTraversing sets both, OnTraversingEnded clears both and tells listeners,
 * and ForceTraversingEnded first resets the other traversal flags and then takes that same ending
 * path.
 */
#include "combat/enemies/EnemyTraversingBehavior.h"

#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "platform/bt/BehaviourTreeOwner.h"

namespace Tundralis::Gameplay::Enemies {

using Ext = BehaviorExtensions;
namespace V = EnemyAIVariables;

void EnemyTraversingBehavior::Init(InitValues& values) {
    EnemyComponent::Init(values);
    IsTraversing = false;
}

void EnemyTraversingBehavior::Dispose() {
    EnemyComponent::Dispose();
    IsTraversing = false;
}

void EnemyTraversingBehavior::StartTraversing(const glm::vec3& point) {
    Engine::BehaviourTreeOwner* tree = Values().BehaviorTree;
    _currentTraversingDestination = point;
    Ext::TrySetVariableValue(tree, V::rTraversingDestination, point);
    Ext::TrySetVariableValue(tree, V::lOrigin, point);
    Ext::TrySetVariableValue(tree, V::rIsTraversing, true);
    // An active wandering component must move its zone too, or it would keep the old centre; an
    // inactive one is left alone.
    if (Enemy* enemy = Owner())
        if (auto* wandering = enemy->GetEnemyComponentOfType<EnemyWanderingBehaviour>();
            wandering != nullptr && wandering->IsComponentActive())
            wandering->OverrideWanderConfigOrigin(point);
    IsTraversing = true;
}

void EnemyTraversingBehavior::OnTraversingEnded() {
    Ext::TrySetVariableValue(Values().BehaviorTree, V::rIsTraversing, false);
    // Listeners run after the tree variable is cleared but before IsTraversing is, so they still
    // read it as true.
    if (Enemy* enemy = Owner()) TraversingEnded.Raise(*enemy);
    IsTraversing = false;
}

void EnemyTraversingBehavior::ForceTraversingEnded() {
    // This flag belongs to the enemy and is separate from the component's own, which
    // OnTraversingEnded clears.
    if (Enemy* enemy = Owner()) enemy->IsTraversing = false;
    Engine::BehaviourTreeOwner* tree = Values().BehaviorTree;
    // Only a tree that declares it has the flag.
    if (tree != nullptr && tree->Tree().Blackboard().IndexOf("StartedTraversing") >= 0)
        tree->Tree().Blackboard().Set("StartedTraversing", false);
    OnTraversingEnded();
}

}  // namespace Tundralis::Gameplay::Enemies
