/*
 * Keeps an enemy's wander zone and passes it to the behaviour tree and the pathfinding component.
 * SetUpWanderConfig centres the zone on the enemy's position and OverrideWanderConfigOrigin moves
 * it to a given point; both publish through SetWanderConfigInBehaviorTree. Whether the enemy may
 * wander is a separate tree variable, set from the settings, overridden on demand and turned off
 * by Dispose.
 */
#include "combat/enemies/EnemyWanderingBehaviour.h"

#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay::Enemies {

using Ext = BehaviorExtensions;
namespace V = EnemyAIVariables;

void EnemyWanderingBehaviour::ReadFields(Engine::FieldReader& fields) {
    EnemyComponent::ReadFields(fields);
    // Without the field the zone keeps the values it already has.
    if (fields.Has("_wanderConfig")) _wanderConfig.ReadFields(fields.Child("_wanderConfig"));
}

void EnemyWanderingBehaviour::Init(InitValues& values) {
    EnemyComponent::Init(values);
    // Never reset, so it tells whether Init has ever run; Dispose leaves the tree alone until
    // then.
    _initialised = true;
    // Held and let go: the mover takes up the enemy's pose.
    if (EnemyPathfindingBehaviour* pathfinding = Owner() != nullptr ? Owner()->Pathfinding() : nullptr) {
        pathfinding->BlockMovement();
        pathfinding->AllowMovement();
    }
}

void EnemyWanderingBehaviour::SetUpWanderConfig() {
    const Engine::Transform* body = Owner() != nullptr ? Owner()->GetTransform() : GetTransform();
    // The origin is set before the settings check, so the zone is centred on the enemy even when
    // its config is not a WanderingEnemySettings. In that case nothing is sent to the tree or the
    // mover.
    _wanderConfig.Origin = body->GetPosition();
    const auto* settings = dynamic_cast<const WanderingEnemySettings*>(Values().Config);
    if (settings == nullptr) return;
    Ext::TrySetVariableValue(Values().BehaviorTree, V::cCanWander, settings->_canWander);
    Ext::TrySetVariableValue(Values().BehaviorTree, V::cWanderTimeOut, settings->_wanderTimeOut);
    SetWanderConfigInBehaviorTree();
}

void EnemyWanderingBehaviour::SetWanderConfigInBehaviorTree() {
    Ext::TrySetVariableValue<SharedWanderConfig>(Values().BehaviorTree, V::cWanderConfig, this);
    // The origin is a tree variable of its own beside the zone, so this method must run again
    // after each change to Origin, or the tree and the mover keep the old point.
    Ext::TrySetVariableValue(Values().BehaviorTree, V::lOrigin, _wanderConfig.Origin);
    if (EnemyPathfindingBehaviour* pathfinding = Owner() != nullptr ? Owner()->Pathfinding() : nullptr)
        pathfinding->SetNextDestination(_wanderConfig.Origin, true, false);
}

void EnemyWanderingBehaviour::OverrideWanderConfigOrigin(const glm::vec3& point) {
    _wanderConfig.Origin = point;
    SetWanderConfigInBehaviorTree();
    // Raised last, so listeners find the zone, tree and mover already given the new origin.
    OriginChanged.Raise();
}

void EnemyWanderingBehaviour::OverrideWandering(bool canWander) {
    Ext::TrySetVariableValue(Values().BehaviorTree, V::cCanWander, canWander);
}

void EnemyWanderingBehaviour::Dispose() {
    EnemyComponent::Dispose();
    if (_initialised) Ext::TrySetVariableValue(Values().BehaviorTree, V::cCanWander, false);
}

}  // namespace Tundralis::Gameplay::Enemies
