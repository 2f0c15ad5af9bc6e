#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyComponent.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Enemies {

// Walking a horde enemy to a destination: the tree walks it there and sends
// "TraversingDone"; a wandering enemy's zone moves with it.
class EnemyTraversingBehavior : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyTraversingBehavior, EnemyComponent)

    Engine::Event<Enemy&> TraversingEnded;
    bool IsTraversing = false;

    void Init(InitValues& values) override;
    void Dispose() override;
    void StartTraversing(const glm::vec3& point);
    void OnTraversingStarted() {}
    void OnTraversingEnded();
    void ForceTraversingEnded();
    const glm::vec3& CurrentTraversingDestination() const { return _currentTraversingDestination; }

private:
    glm::vec3 _currentTraversingDestination{0.0f};
};

}  // namespace Tundralis::Gameplay::Enemies
