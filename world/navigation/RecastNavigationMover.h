#pragma once

#include "platform/navigation/NavmeshMover.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay {

// The game's mesh mover: the platform's Recast/Detour path follower seen
// through INavigationMover. Our graphs carry no off-mesh links, so the link
// handler is kept but never called.
class RecastNavigationMover : public Engine::NavmeshMover, public INavigationMover {
public:
    ENGINE_CLASS(RecastNavigationMover, NavmeshMover)

    Kind MoverKind() const override { return Kind::NavmeshMover; }
    bool IsMoverEnabled() const override { return IsEnabled(); }
    void SetMoverEnabled(bool enabled) override { SetEnabled(enabled); }
    bool CanMove() const override { return GetCanMove(); }
    void SetCanMove(bool canMove) override { NavmeshMover::SetCanMove(canMove); }
    float MaxSpeed() const override { return GetMaxSpeed(); }
    void SetMaxSpeed(float speed) override { NavmeshMover::SetMaxSpeed(speed); }
    void SetAcceleration(float acceleration) override { NavmeshMover::SetAcceleration(acceleration); }
    float EndReachedDistance() const override { return GetEndReachedDistance(); }
    void SetEndReachedDistance(float distance) override { NavmeshMover::SetEndReachedDistance(distance); }
    glm::vec3 Destination() const override { return GetDestination(); }
    void SetDestination(const glm::vec3& destination) override { NavmeshMover::SetDestination(destination); }
    glm::vec3 Position() const override { return GetPosition(); }
    glm::vec3 Velocity() const override { return GetVelocity(); }
    void SetHorizontalVelocity(const glm::vec3& velocity) override {
        SetVelocity({velocity.x, GetVelocity().y, velocity.z});
    }
    bool ReachedDestination() const override { return NavmeshMover::ReachedDestination(); }
    bool ReachedEndOfPath() const override { return NavmeshMover::ReachedEndOfPath(); }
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
    void SetOffMeshLinkHandler(OffMeshLinkHandler handler) override { _linkHandler = std::move(handler); }
    unsigned TraversableTags() const override { return ~0u; }

private:
    OffMeshLinkHandler _linkHandler;
};

}  // namespace Tundralis::Gameplay
