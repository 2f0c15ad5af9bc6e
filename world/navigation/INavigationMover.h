#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/async/Routine.h"

namespace Engine {
class Object;
}

namespace Tundralis::Gameplay {

// An off-mesh link being traversed: its start and end poses, and whether it
// is crossed from its end to its start.
struct OffMeshLinkTraversal {
    glm::vec3 firstPosition{0.0f};
    glm::quat firstRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 secondPosition{0.0f};
    glm::quat secondRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool reverse = false;
    Engine::Object* link = nullptr;
};

// The path-finding service's mover on an actor, as the game drives it: the
// navigation-mesh kind (steering, acceleration, end-reached distance, the
// crowded-destination rule, off-mesh links) or the simple path kind. Setters
// a kind does not have do nothing.
class INavigationMover {
public:
    enum class Kind { NavmeshMover = 0, SimplePathMover = 1 };
    // Steps the service runs each frame while a link is crossed; the mover
    // goes on along its path when the routine ends.
    using OffMeshLinkHandler = std::function<Engine::Routine(OffMeshLinkTraversal)>;

    virtual ~INavigationMover() = default;
    virtual Kind MoverKind() const = 0;

    // The mover component's enabled state.
    virtual bool IsMoverEnabled() const = 0;
    virtual void SetMoverEnabled(bool enabled) = 0;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool canMove) = 0;
    // Whether it turns to face where it moves.
    virtual bool UpdateRotation() const = 0;
    virtual void SetUpdateRotation(bool update) = 0;

    virtual float MaxSpeed() const = 0;
    virtual void SetMaxSpeed(float speed) = 0;
    virtual void SetAcceleration(float acceleration) = 0;
    virtual float EndReachedDistance() const = 0;
    virtual void SetEndReachedDistance(float distance) = 0;

    virtual glm::vec3 Destination() const = 0;
    virtual void SetDestination(const glm::vec3& destination) = 0;
    virtual glm::vec3 Position() const = 0;
    virtual glm::vec3 Velocity() const = 0;
    // x and z of the velocity; y is kept.
    virtual void SetHorizontalVelocity(const glm::vec3& velocity) = 0;
    virtual bool ReachedDestination() const = 0;
    virtual bool ReachedEndOfPath() const = 0;
    virtual bool PathPending() const = 0;

    // The crowded-destination rule: on when the mover has it enabled.
    virtual bool HasCrowdedDestinationRule() const = 0;
    virtual bool CrowdedDestinationReached() const = 0;
    virtual void ClearCrowdedDestinationReached() = 0;

    virtual void Teleport(const glm::vec3& position, bool clearPath) = 0;
    // Moves by a displacement on the mesh.
    virtual void Move(const glm::vec3& displacement) = 0;
    // The simulated pose jumps to this one.
    virtual void FinalizeMovement(const glm::vec3& position, const glm::quat& rotation) = 0;
    // All NaN: the scene's gravity.
    virtual glm::vec3 Gravity() const = 0;
    virtual void SetGravity(const glm::vec3& gravity) = 0;
    // Every velocity and remembered displacement zero, the simulated and
    // previous positions at the object's position.
    virtual void ResetMovementState() = 0;
    virtual void SetOffMeshLinkHandler(OffMeshLinkHandler handler) = 0;
    // The graph tags the mover may walk on (a bit per tag).
    virtual unsigned TraversableTags() const = 0;
};

}  // namespace Tundralis::Gameplay
