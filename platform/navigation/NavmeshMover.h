#pragma once

#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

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

    void ReadFields(FieldReader& fields) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void RequestPath(const glm::vec3& from);
    glm::vec3 OnMesh(const glm::vec3& point) const;

    float _maxSpeed = 1.0f;
    float _acceleration = 100.0f;
    float _endReachedDistance = 0.2f;
    float _rotationSpeed = 360.0f;
    bool _canMove = true;
    bool _crowdedDestination = false;
    glm::vec3 _destination{0.0f};
    bool _hasDestination = false;
    glm::vec3 _pathDestination{0.0f};
    glm::vec3 _velocity{0.0f};
    glm::vec3 _gravity;
    std::vector<glm::vec3> _corners;  // reused; never above MaxCorners
    size_t _corner = 0;
    bool _pathValid = false;
    bool _reachedEndOfPath = false;
    bool _reachedDestination = false;
    bool _crowdedReached = false;
    int _pathRequests = 0;
};

}  // namespace Engine
