/*
 * Stands in for a navigation mover in tests by storing what callers set and logging what they ask
 * for. Calls arrive through INavigationMover, change the public fields or the object's transform,
 * and are read back by the test from the same fields. Nothing here advances by itself: a
 * destination or a velocity does not move the object.
 */
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/navigation/INavigationMover.h"

namespace CombatTests {

// A mover that finds no paths: it records what the game asks of it, moves
// its object only by the displacements and teleports it is given, and
// reports the velocity and reached flags a test sets.
class RecordingMover : public Engine::Component, public Tundralis::Gameplay::INavigationMover {
public:
    ENGINE_CLASS(RecordingMover, Component)

    Kind MoverKind() const override { return kind; }
    // Reads the component's own enabled flag, so a direct SetEnabled shows up here but is not
    // counted in enabledChanges.
    bool IsMoverEnabled() const override { return IsEnabled(); }
    // Counts calls, not transitions: enabling an already enabled mover still adds one.
    void SetMoverEnabled(bool enabled) override {
        ++enabledChanges;
        SetEnabled(enabled);
    }
    bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }
    bool UpdateRotation() const override { return updateRotation; }
    void SetUpdateRotation(bool value) override { updateRotation = value; }
    float MaxSpeed() const override { return maxSpeed; }
    void SetMaxSpeed(float speed) override { maxSpeed = speed; }
    void SetAcceleration(float value) override { acceleration = value; }
    float EndReachedDistance() const override { return endReachedDistance; }
    void SetEndReachedDistance(float distance) override { endReachedDistance = distance; }
    glm::vec3 Destination() const override { return destination; }
    // The field holds the latest target while the list keeps each request in order, repeats
    // included, so a test can tell one request from several equal ones.
    void SetDestination(const glm::vec3& value) override {
        destination = value;
        destinations.push_back(value);
    }
    glm::vec3 Position() const override { return GetTransform()->GetPosition(); }
    glm::vec3 Velocity() const override { return velocity; }
    // The vertical part stays as it was: with a velocity of (0, -2, 0), setting (3, 5, 1) leaves
    // (3, -2, 1).
    void SetHorizontalVelocity(const glm::vec3& value) override {
        velocity.x = value.x;
        velocity.z = value.z;
    }
    bool ReachedDestination() const override { return reachedDestination; }
    bool ReachedEndOfPath() const override { return reachedEndOfPath; }
    bool PathPending() const override { return false; }
    bool HasCrowdedDestinationRule() const override { return crowdedRule; }
    bool CrowdedDestinationReached() const override { return crowdedReached; }
    void ClearCrowdedDestinationReached() override { crowdedReached = false; }
    // A teleport is counted but not added to moves, so that list holds displacements alone.
    void Teleport(const glm::vec3& position, bool clearPath) override {
        GetTransform()->SetPosition(position);
        ++teleports;
        lastTeleportCleared = clearPath;
    }
    void Move(const glm::vec3& displacement) override {
        GetTransform()->SetPosition(GetTransform()->GetPosition() + displacement);
        moves.push_back(displacement);
    }
    // Logs the position without applying it and drops the rotation, so the transform stays where
    // Move or Teleport left it.
    void FinalizeMovement(const glm::vec3& position, const glm::quat&) override {
        finalizedAt.push_back(position);
    }
    glm::vec3 Gravity() const override { return gravity; }
    void SetGravity(const glm::vec3& value) override { gravity = value; }
    // Clears velocity only; the destination, the reached flags and the logs survive a reset.
    void ResetMovementState() override {
        ++resets;
        velocity = glm::vec3(0.0f);
    }
    // The handler is kept but not called from here; a test starts a link traversal by calling
    // linkHandler itself.
    void SetOffMeshLinkHandler(OffMeshLinkHandler handler) override { linkHandler = std::move(handler); }
    unsigned TraversableTags() const override { return ~0u; }

    Kind kind = Kind::NavmeshMover;
    bool canMove = true;
    bool updateRotation = true;
    float maxSpeed = 0.0f;
    float acceleration = 0.0f;
    float endReachedDistance = 0.0f;
    glm::vec3 destination{0.0f};
    glm::vec3 velocity{0.0f};
    bool reachedDestination = false;
    bool reachedEndOfPath = false;
    bool crowdedRule = false;
    bool crowdedReached = false;
    // NaN compares unequal to every value, itself included, so gravity that was never set cannot
    // pass for zero. Test for it with std::isnan.
    glm::vec3 gravity{std::numeric_limits<float>::quiet_NaN()};
    OffMeshLinkHandler linkHandler;
    std::vector<glm::vec3> destinations;
    std::vector<glm::vec3> moves;
    std::vector<glm::vec3> finalizedAt;
    int teleports = 0;
    bool lastTeleportCleared = false;
    int resets = 0;
    int enabledChanges = 0;
};

// For templates in tests: "Tests.RecordingMover".
inline void RegisterRecordingMover() {
    // The registry is shared by the whole process, so the check lets several fixtures call this
    // without registering the name twice.
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    if (!types.Contains("Tests.RecordingMover"))
        types.Register<RecordingMover, Tundralis::Gameplay::INavigationMover>("Tests.RecordingMover");
}

}  // namespace CombatTests
