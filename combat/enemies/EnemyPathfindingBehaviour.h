#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyComponent.h"

namespace Tundralis::Gameplay::Enemies {

// The enemy's mover, as the actor drives it: the AI on or off, the next
// destination, movement blocked or allowed. Following paths on the
// navigation mesh comes with the movement behaviours.
class EnemyPathfindingBehaviour : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyPathfindingBehaviour, EnemyComponent)
    void Init(InitValues& values) override;

    void ToggleAi(bool enabled) { _aiEnabled = enabled; }
    bool IsAiEnabled() const { return _aiEnabled; }
    void SetNextDestination(const glm::vec3& point, bool setInstant);
    const glm::vec3& NextDestination() const { return _destination; }
    void BlockMovement() { _movementBlocked = true; }
    void AllowMovement() { _movementBlocked = false; }
    bool IsMovementBlocked() const { return _movementBlocked; }
    // A path requester to ask reachability of; none until the movement behaviours exist.
    bool HasPathRequester() const { return false; }

private:
    bool _aiEnabled = false;
    bool _movementBlocked = false;
    glm::vec3 _destination{0.0f};
};

}  // namespace Tundralis::Gameplay::Enemies
