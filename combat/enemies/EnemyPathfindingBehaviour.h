#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyComponent.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class INavigationMover;
}

namespace Tundralis::Gameplay::Enemies {

class IBlockableUpdate;
class LeggedEnemyAnimation;

// The enemy's movement on the navigation mesh: destination, speed and the
// re-plan timer over the mover on the same object (found through
// world/navigation/INavigationMover.h) and its holdable layer. The
// destination asked for is handed to the mover every `_updateDelay` seconds
// or at once on request; each frame the legged animation gets the mover's
// velocity while it really moves.
class EnemyPathfindingBehaviour : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyPathfindingBehaviour, EnemyComponent)
    static constexpr const char* MissingMoverError = "Pathfinding failed to initialized. Missing tickable ai behaviour.";

    void Awake() override;
    // Throws (after the error) without a mover or its holdable layer.
    void Init(InitValues& values) override;

    void SetNextDestination(const glm::vec3& p, bool setInstant, bool shouldClearDestinationReached = false);
    void ClearDestinationReached();
    bool IsCurrentDestinationReached() const;
    bool IsCurrentDestinationReachable() const;
    void SetNotAgitatedSpeed();
    void SetWithinAgroRangeSpeed();
    void SetOutOfAgroRangeSpeed();
    void SetClimbEndReachedDistanceActive(bool isActive);
    void AllowMovement();
    void BlockMovement();
    void OverridePathfind(bool v);
    // Path following off (someone else moves the enemy) or on again; the
    // tree's animation-blocked flag follows.
    void SetPathfindingActive(bool active);
    void Move(const glm::vec3& displacement);
    void MoveInstantly(const glm::vec3& newPosition);
    void ToggleAi(bool enabled);

    glm::vec3 Destination() const;
    float MaxSpeed() const;
    void SetMaxSpeed(float speed);
    glm::vec3 Velocity() const;
    const glm::vec3& NextDestination() const { return _nextDestination; }
    INavigationMover* Ai() const { return _ai; }
    IBlockableUpdate* BlockableUpdate() const { return _blockableUpdate; }
    // What asks the path-finding service for the enemy's paths: the mover
    // itself here. The graph has no traversal tags, so reachability tests
    // need only know there is one.
    INavigationMover* PathRequester() const { return _ai; }
    bool IsAiEnabled() const;
    bool IsMovementBlocked() const;
    bool IsPathfindOverridden() const { return _overridePathfind; }

protected:
    void Update() override;

private:
    void FindMover();

    INavigationMover* _ai = nullptr;
    IBlockableUpdate* _blockableUpdate = nullptr;
    // Both live on this object; the reference tells a destroyed one.
    Engine::Ref<Engine::Component> _aiComponent;
    Engine::Ref<Engine::Component> _blockableComponent;
    LeggedEnemyAnimation* _leggedAnimation = nullptr;
    glm::vec3 _nextDestination{0.0f};
    EnemySettings* _config = nullptr;
    float _updateTimer = 0.0f;
    float _updateDelay = 0.5f;
    bool _overridePathfind = false;
};

}  // namespace Tundralis::Gameplay::Enemies
