#include "combat/enemies/LeggedEnemyAnimation.h"

#include <glm/geometric.hpp>

#include "platform/core/MethodRegistry.h"

namespace Tundralis::Gameplay::Enemies {

void LeggedEnemyAnimation::SetMovement(const glm::vec3& velocity) {
    SetFloatHash(EnemyAnimatorHashes::Get().Speed, glm::length(velocity));
}

void LeggedEnemyAnimation::Die() { SetBoolHash(EnemyAnimatorHashes::Get().Dead, true); }

void LeggedEnemyAnimation::DeclareClipEventReceivers() {
    auto& methods = Engine::MethodRegistry::Global();
    if (methods.Declared(typeid(LeggedEnemyAnimation)) != nullptr) return;
    methods.Declare("DeathCompleted", &LeggedEnemyAnimation::DeathCompleted);
}

}  // namespace Tundralis::Gameplay::Enemies
