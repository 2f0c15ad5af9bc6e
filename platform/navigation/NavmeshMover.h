#pragma once

#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/navigation/NavGraphTypes.h"

namespace Engine {

class NavmeshLink;

// An off-mesh link as a mover crosses it: where it is entered and left (on
// the mesh), the poses of the link's objects at those ends, and whether it is
// crossed from its end to its start.
struct NavLinkCrossing {
    glm::vec3 firstPosition{0.0f};
    glm::quat firstRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 secondPosition{0.0f};
    glm::quat secondRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool reverse = false;
    NavmeshLink* link = nullptr;
};

// A path follower on the active navigation service's graph: it asks the
// graph for a path to its destination when the destination changes (or its
// path ran out), steers along the corners at up to its maximum speed,
// speeding up by its acceleration, keeps to the mesh surface and turns to
// face where it goes. It stops within the end-reached distance of the path's
// end. Its object's transform is its simulated pose.
// Fields: "maxSpeed", "acceleration", "endReachedDistance", "canMove",
// "rotationSpeed" (degrees per second), "crowdedDestination" (the rule that
// counts the destination reached when others stand on it: here, reached
// within twice the end-reached distance once the mover has nearly stopped).
// At a corner that enters an off-mesh link it stops steering and runs the
// routine its link handler returns (on itself, so it ends when the mover is
// disabled); without a handler it moves straight over the link at its
// maximum speed. When the routine ends it plans again from wherever the
// routine left it, so a handler is to leave it at the link's far end.
class NavmeshMover : public Component {
public:
    ENGINE_CLASS(NavmeshMover, Component)
    static constexpr float RepathDistance = 0.01f;
    static constexpr int MaxCorners = 256;

    NavmeshMover();

    bool GetCanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    float GetMaxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float speed) { _maxSpeed = speed; }
    float GetAcceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    float GetEndReachedDistance() const { return _endReachedDistance; }
    // Off: it still moves but keeps the rotation it has.
    bool GetUpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }
    void SetEndReachedDistance(float distance) { _endReachedDistance = distance; }

    const glm::vec3& GetDestination() const { return _destination; }
    void SetDestination(const glm::vec3& destination);
    const glm::vec3& GetVelocity() const { return _velocity; }
    void SetVelocity(const glm::vec3& velocity) { _velocity = velocity; }
    glm::vec3 GetPosition() const;
    bool ReachedDestination() const { return _reachedDestination; }
    bool ReachedEndOfPath() const { return _reachedEndOfPath; }
    bool HasPath() const { return _corner < _corners.size(); }
    bool UsesCrowdedDestination() const { return _crowdedDestination; }
    bool CrowdedReached() const { return _crowdedReached; }
    void ClearCrowdedReached() { _crowdedReached = false; }
    int PathRequests() const { return _pathRequests; }

    // Placed at once; a cleared path is asked for again.
    void Teleport(const glm::vec3& position, bool clearPath);
    // Moved by a displacement and put back on the mesh.
    void Move(const glm::vec3& displacement);
    void FinalizeMovement(const glm::vec3& position, const glm::quat& rotation);
    const glm::vec3& GetGravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity) { _gravity = gravity; }
    void ResetMovementState();

    using LinkHandler = std::function<Routine(const NavLinkCrossing&)>;
    // A new handler (or none) ends a crossing under way.
    void SetLinkHandler(LinkHandler handler);
    bool IsCrossingLink() const { return _crossing; }
    // How many link crossings began.
    int LinkCrossings() const { return _linkCrossings; }

    void ReadFields(FieldReader& fields) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void RequestPath(const glm::vec3& from);
    void BeginCrossing(size_t corner);
    void EndCrossing();
    Routine CrossStraight(NavLinkCrossing crossing);
    glm::vec3 OnMesh(const glm::vec3& point) const;
    // Repeats the last step's answers when the mover stood at the end of its
    // path and nothing that step read changed since.
    bool StillAtRest(const glm::vec3& position);

    float _maxSpeed = 1.0f;
    float _acceleration = 100.0f;
    float _endReachedDistance = 0.2f;
    float _rotationSpeed = 360.0f;
    bool _canMove = true;
    bool _updateRotation = true;
    bool _crowdedDestination = false;
    glm::vec3 _destination{0.0f};
    bool _hasDestination = false;
    glm::vec3 _pathDestination{0.0f};
    glm::vec3 _velocity{0.0f};
    glm::vec3 _gravity;
    std::vector<glm::vec3> _corners;  // reused; never above MaxCorners
    std::vector<NavCornerLink> _cornerLinks;  // one per corner
    size_t _corner = 0;
    LinkHandler _linkHandler;
    RoutineHandle _crossingRoutine;
    bool _crossing = false;
    int _linkCrossings = 0;
    bool _pathValid = false;
    bool _reachedEndOfPath = false;
    bool _reachedDestination = false;
    bool _crowdedReached = false;
    int _pathRequests = 0;
    // The last step's inputs and answers while it stood (a new path, a crossing or a teleport forget them).
    struct Rest {
        bool known = false;
        glm::vec3 position{0.0f};
        glm::vec3 destination{0.0f};
        float endReachedDistance = 0.0f;
        bool crowdedDestination = false;
        bool reachedDestination = false;
        bool crowded = false;
    } _rest;
};

}  // namespace Engine
