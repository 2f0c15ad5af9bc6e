#include "combat/enemies/EnemyPathfindingBehaviour.h"

#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/Enemy.h"

namespace Tundralis::Gameplay::Enemies {

void EnemyPathfindingBehaviour::Init(InitValues& values) {
    EnemyComponent::Init(values);
    BehaviorExtensions::TrySetVariableValue(values.BehaviorTree, EnemyAIVariables::cPathfinding,
                                            static_cast<Engine::Object*>(this));
}

void EnemyPathfindingBehaviour::SetNextDestination(const glm::vec3& point, bool setInstant) {
    _destination = point;
    (void)setInstant;  // applied at once either way: the mover re-plans on its next update
}

}  // namespace Tundralis::Gameplay::Enemies
