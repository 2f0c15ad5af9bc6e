/*
 * Adapts one object to two interfaces: a caller holding INavigationMover reaches the path
 * follower's state through thin forwards, and nothing is stored here, so both views read and write
 * the same values. Three places do more than forward: horizontal velocity is merged with the
 * current vertical one, link crossings are repacked into the interface's own struct before the
 * handler sees them, and the pending-path and tag queries give fixed answers.
 */
#pragma once

#include "platform/navigation/NavmeshLink.h"
#include "platform/navigation/NavmeshMover.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay {

// The game's mesh mover: the platform's Recast/Detour path follower seen
// through INavigationMover. The link handler gets the crossings of the
// scene's off-mesh links (Engine::NavmeshLink) the mover's paths run over.
class RecastNavigationMover : public Engine::NavmeshMover, public INavigationMover {
public:
    ENGINE_CLASS(RecastNavigationMover, NavmeshMover)

    Kind MoverKind() const override { return Kind::NavmeshMover; }
    bool IsMoverEnabled() const override { return IsEnabled(); }
    void SetMoverEnabled(bool enabled) override { SetEnabled(enabled); }
    bool CanMove() const override { return GetCanMove(); }
    // The base name in front is needed here and in the forwards below that share a name with the
    // base: unqualified, the call would find this override again and recurse without end.
    void SetCanMove(bool canMove) override { NavmeshMover::SetCanMove(canMove); }
    bool UpdateRotation() const override { return GetUpdateRotation(); }
    void SetUpdateRotation(bool update) override { NavmeshMover::SetUpdateRotation(update); }
    float MaxSpeed() const override { return GetMaxSpeed(); }
    void SetMaxSpeed(float speed) override { NavmeshMover::SetMaxSpeed(speed); }
    void SetAcceleration(float acceleration) override { NavmeshMover::SetAcceleration(acceleration); }
    float EndReachedDistance() const override { return GetEndReachedDistance(); }
    void SetEndReachedDistance(float distance) override { NavmeshMover::SetEndReachedDistance(distance); }
    glm::vec3 Destination() const override { return GetDestination(); }
    void SetDestination(const glm::vec3& destination) override { NavmeshMover::SetDestination(destination); }
    glm::vec3 Position() const override { return GetPosition(); }
    glm::vec3 Velocity() const override { return GetVelocity(); }
    // Keeps the current vertical speed and ignores the y passed in: with a velocity of (1, -2, 0),
    // a call with (3, 9, 4) sets (3, -2, 4).
    void SetHorizontalVelocity(const glm::vec3& velocity) override {
        SetVelocity({velocity.x, GetVelocity().y, velocity.z});
    }
    bool ReachedDestination() const override { return NavmeshMover::ReachedDestination(); }
    bool ReachedEndOfPath() const override { return NavmeshMover::ReachedEndOfPath(); }
    // Constant, so code that waits for this to clear goes on at once.
    bool PathPending() const override { return false; }
    bool HasCrowdedDestinationRule() const override { return UsesCrowdedDestination(); }
    bool CrowdedDestinationReached() const override { return CrowdedReached(); }
    void ClearCrowdedDestinationReached() override { ClearCrowdedReached(); }
    void Teleport(const glm::vec3& position, bool clearPath) override { NavmeshMover::Teleport(position, clearPath); }
    void Move(const glm::vec3& displacement) override { NavmeshMover::Move(displacement); }
    void FinalizeMovement(const glm::vec3& position, const glm::quat& rotation) override {
        NavmeshMover::FinalizeMovement(position, rotation);
    }
    glm::vec3 Gravity() const override { return GetGravity(); }
    void SetGravity(const glm::vec3& gravity) override { NavmeshMover::SetGravity(gravity); }
    void ResetMovementState() override { NavmeshMover::ResetMovementState(); }
    void SetOffMeshLinkHandler(OffMeshLinkHandler handler) override {
        // An empty handler must clear the link handler; wrapped in the lambda below it would look
        // set and be called empty at the next crossing.
        if (!handler) {
            SetLinkHandler({});
            return;
        }
        // The lambda owns the handler and does not capture the mover; the handler's result goes
        // back to the base unchanged.
        SetLinkHandler([handler = std::move(handler)](const Engine::NavLinkCrossing& crossing) {
            OffMeshLinkTraversal link;
            link.firstPosition = crossing.firstPosition;
            link.firstRotation = crossing.firstRotation;
            link.secondPosition = crossing.secondPosition;
            link.secondRotation = crossing.secondRotation;
            link.reverse = crossing.reverse;
            link.link = crossing.link;
            return handler(link);
        });
    }
    // Every bit is set, so a mask test against any tag bit passes.
    unsigned TraversableTags() const override { return ~0u; }
};

}  // namespace Tundralis::Gameplay
