#include "combat/enemies/EnemyPathfindingBehaviour.h"

#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/Enemy.h"
#include "platform/core/GameObject.h"
#include "platform/camera/Renderer.h"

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

void EnemyViewHandler::SetRenderersEnabled(bool enabled) {
    // The renderers of the whole enemy, not only of this component's object.
    Engine::GameObject* root = Owner() != nullptr ? Owner()->GetGameObject() : GetGameObject();
    _renderers.clear();
    root->GetComponentsInChildren<Engine::Renderer>(_renderers, true);
    for (Engine::Renderer* renderer : _renderers) renderer->SetEnabled(enabled);
}

void EnemyViewHandler::TryEnableView() {
    _viewEnabled = true;
    SetRenderersEnabled(true);
}

void EnemyViewHandler::TryDisableView() {
    _viewEnabled = false;
    SetRenderersEnabled(false);
}

}  // namespace Tundralis::Gameplay::Enemies
