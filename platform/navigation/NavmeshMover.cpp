/*
 * Walks a component along corners planned on the active graph. Update first waits out a link
 * crossing, then plans if the path is marked invalid, then tries the shortcut for a mover at rest,
 * and after that works out arrival, velocity, position and rotation, in that order. The other
 * methods leave planning to Update: they clear _pathValid and the next step acts on it. _corners
 * and _cornerLinks run in parallel with _corner as their shared index, so they are filled and
 * cleared together.
 */
#include "platform/navigation/NavmeshMover.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/NavmeshLink.h"
#include "platform/navigation/RecastGraph.h"

namespace Engine {

namespace {

// What std::hypot answers, without its call (a float's square is exact in a
// double; the library works it out the same way), asked several times a frame per mover.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    const float x = a.x - b.x;
    const float z = a.z - b.z;
    // An infinite difference beside a NaN one makes hypot answer infinity, where the square root
    // below would give NaN.
    if (!std::isfinite(x) || !std::isfinite(z)) return std::hypot(x, z);
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(z) * z));
}

// Bytes rather than values: a NaN equals itself here and 0.0 differs from -0.0. A false
// "different" merely costs StillAtRest one full step.
bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

NavmeshMover::NavmeshMover() : _gravity(std::numeric_limits<float>::quiet_NaN()) {
    // FindPath gives at most 256 corners, as many as MaxCorners, so new paths refill these buffers
    // without allocating.
    _corners.reserve(MaxCorners);
    _cornerLinks.reserve(MaxCorners);
}

void NavmeshMover::ReadFields(FieldReader& fields) {
    Component::ReadFields(fields);
    _maxSpeed = fields.Float("maxSpeed", _maxSpeed);
    _acceleration = fields.Float("acceleration", _acceleration);
    _endReachedDistance = fields.Float("endReachedDistance", _endReachedDistance);
    _rotationSpeed = fields.Float("rotationSpeed", _rotationSpeed);
    _canMove = fields.Bool("canMove", _canMove);
    _crowdedDestination = fields.Bool("crowdedDestination", _crowdedDestination);
}

glm::vec3 NavmeshMover::GetPosition() const { return GetTransform()->GetPosition(); }

void NavmeshMover::SetDestination(const glm::vec3& destination) {
    _destination = destination;
    _hasDestination = true;
    // Measured from the destination last planned for, not the last one set, so small moves add up:
    // steps of 0.004 in one direction plan again at the third, 0.012 away.
    if (glm::distance(destination, _pathDestination) > RepathDistance) _pathValid = false;
}

// Without a graph, or with no walkable polygon near, the point comes back unchanged, so a mover
// off the mesh still moves.
glm::vec3 NavmeshMover::OnMesh(const glm::vec3& point) const {
    const RecastGraph* graph = NavigationService::ActiveGraph();
    glm::vec3 nearest = point;
    if (graph != nullptr && graph->GetNearest(point, true, nearest)) return nearest;
    return point;
}

void NavmeshMover::RequestPath(const glm::vec3& from) {
    _rest.known = false;
    _corners.clear();
    _cornerLinks.clear();
    _corner = 0;
    // Set before the search and kept when it fails, so a hopeless destination is not searched for
    // again each frame. The empty path then counts as already at its end.
    _pathValid = true;
    _pathDestination = _destination;
    const RecastGraph* graph = NavigationService::ActiveGraph();
    ++_pathRequests;
    if (graph == nullptr || !graph->FindPath(from, _destination, _corners, &_cornerLinks) ||
        _cornerLinks.size() != _corners.size()) {
        _corners.clear();
        _cornerLinks.clear();
        return;
    }
    // The first corner is where the mover stands, unless a link starts there.
    if (!_corners.empty() && _cornerLinks.front().link == 0 && FlatDistance(_corners.front(), from) <= _endReachedDistance)
        _corner = 1;
}

void NavmeshMover::SetLinkHandler(LinkHandler handler) {
    _linkHandler = std::move(handler);
    // The routine came from the handler being replaced (its owner may be going away).
    if (_crossing) StopRoutine(_crossingRoutine);
}

// Needs a corner after this one, which the loop condition in Update ensures. The state is settled
// before the handler is called, so a handler that asks the mover finds it crossing, with no
// velocity.
void NavmeshMover::BeginCrossing(size_t corner) {
    NavLinkCrossing crossing;
    crossing.firstPosition = _corners[corner];
    crossing.secondPosition = _corners[corner + 1];
    crossing.reverse = _cornerLinks[corner].reverse;
    crossing.link = NavmeshLink::Find(_cornerLinks[corner].link);
    const Transform* entry = nullptr;
    const Transform* exit = nullptr;
    // Crossed in reverse, the link's end object is the entry. If no link is found for the id, the
    // mover's own rotation serves for both ends.
    if (crossing.link != nullptr) {
        entry = crossing.reverse ? crossing.link->EndPoint() : crossing.link->StartPoint();
        exit = crossing.reverse ? crossing.link->StartPoint() : crossing.link->EndPoint();
    }
    crossing.firstRotation = entry != nullptr ? entry->GetRotation() : GetTransform()->GetRotation();
    crossing.secondRotation = exit != nullptr ? exit->GetRotation() : crossing.firstRotation;
    _corner = corner + 1;
    _rest.known = false;
    _velocity = glm::vec3(0.0f);
    _reachedEndOfPath = false;
    _reachedDestination = false;
    _crossing = true;
    ++_linkCrossings;
    Routine routine = _linkHandler ? _linkHandler(crossing) : Routine();
    // A handler may also return an empty routine, which falls back to the straight crossing.
    if (!routine) routine = CrossStraight(crossing);
    _crossingRoutine = StartRoutine(*this, std::move(routine));
}

void NavmeshMover::EndCrossing() {
    _crossing = false;
    _crossingRoutine = RoutineHandle();
    // Planned again from wherever the crossing left the mover.
    _pathValid = false;
}

// Takes the crossing by value, because the coroutine outlives the local that BeginCrossing passes
// in.
Routine NavmeshMover::CrossStraight(NavLinkCrossing crossing) {
    // Runs on this component, so it ends before the component goes.
    for (;;) {
        Transform* body = GetTransform();
        const glm::vec3 position = body->GetPosition();
        const glm::vec3 toExit = crossing.secondPosition - position;
        const float distance = glm::length(toExit);
        const float step = _maxSpeed * Time::DeltaTime();
        // The last step lands exactly on the exit: with 0.5 to go and steps of 0.2, two frames
        // move and the third places it. Without speed it would never arrive, so it is placed at
        // once.
        if (distance <= step || _maxSpeed <= 0.0f) {
            body->SetPosition(crossing.secondPosition);
            co_return;
        }
        body->SetPosition(position + toExit / distance * step);
        co_yield nullptr;
    }
}

void NavmeshMover::Update() {
    if (_crossing) {
        if (_crossingRoutine.IsRunning()) return;
        EndCrossing();
    }
    const float dt = Time::DeltaTime();
    Transform* body = GetTransform();
    glm::vec3 position = body->GetPosition();
    // Leaves before planning, with the arrival flags as they were. A step without time must not go
    // on, since dt is a divisor below.
    if (!_canMove || dt <= 0.0f || !_hasDestination) return;
    if (!_pathValid) RequestPath(position);
    // Asked after planning, because a new plan forgets the rest.
    if (StillAtRest(position)) return;
    const bool atEnd = _corner >= _corners.size();
    const glm::vec3 end = _corners.empty() ? position : _corners.back();
    const float remaining = FlatDistance(position, end);
    _reachedEndOfPath = atEnd || (_corner + 1 == _corners.size() && remaining <= _endReachedDistance);
    // With the default 0.2 the destination has to be within 0.25, measured flat. A path that stops
    // short of it sets _reachedEndOfPath alone.
    _reachedDestination = _reachedEndOfPath && FlatDistance(position, _destination) <= _endReachedDistance + 0.05f;
    glm::vec3 desired(0.0f);
    if (!_reachedEndOfPath) {
        // Corners passed within a step are dropped, so the mover never turns back to one.
        while (_corner + 1 < _corners.size() && FlatDistance(position, _corners[_corner]) <= _maxSpeed * dt + 1e-3f) {
            // A corner that enters a link is not dropped: it hands this frame over to the
            // crossing.
            if (_cornerLinks[_corner].link != 0) {
                BeginCrossing(_corner);
                return;
            }
            ++_corner;
        }
        glm::vec3 toCorner = _corners[_corner] - position;
        toCorner.y = 0.0f;
        const float length = glm::length(toCorner);
        if (length > 1e-5f) desired = toCorner / length * _maxSpeed;
        // Slow down over the last stretch so the end is not overshot.
        if (_corner + 1 == _corners.size() && length < _maxSpeed * dt) desired = toCorner / dt;
    }
    const glm::vec3 flat(_velocity.x, 0.0f, _velocity.z);
    glm::vec3 change = desired - flat;
    const float maxChange = _acceleration * dt;
    const float changeLength = glm::length(change);
    // Limits speeding up and braking alike: acceleration 10 over 0.1 s allows a change of 1, so a
    // wanted change of 3 is scaled by a third.
    if (changeLength > maxChange && changeLength > 0.0f) change *= maxChange / changeLength;
    _velocity = flat + change;
    _velocity.y = 0.0f;
    if (glm::length(_velocity) > 1e-5f) {
        // The velocity is flat; the height comes from the mesh.
        position = OnMesh(position + _velocity * dt);
        body->SetPosition(position);
    }
    if (_updateRotation && glm::length(_velocity) > 1e-5f) {
        const glm::quat wanted = Math::LookRotation(glm::normalize(glm::vec3(_velocity.x, 0.0f, _velocity.z)));
        const glm::quat current = body->GetRotation();
        const float angle = glm::degrees(glm::angle(glm::inverse(current) * wanted));
        const float step = _rotationSpeed * dt;
        // The share of the turn that fits in this step: 18 of 90 degrees slerps by 0.2. An angle
        // of zero is taken first, so it never divides.
        body->SetRotation(angle <= step || angle <= 0.0f ? wanted : glm::slerp(current, wanted, step / angle));
    }
    const bool crowded = _crowdedDestination && _reachedEndOfPath && glm::length(_velocity) < 0.1f &&
                         FlatDistance(position, _destination) <= _endReachedDistance * 2.0f;
    // Stays set until ClearCrowdedReached, even if the mover leaves.
    if (crowded) _crowdedReached = true;
    // Stopped at the end of its path: the next frames answer the same while nothing of it changes.
    _rest.known = _reachedEndOfPath && _velocity.x == 0.0f && _velocity.z == 0.0f;
    if (!_rest.known) return;
    _rest.position = position;
    _rest.destination = _destination;
    _rest.endReachedDistance = _endReachedDistance;
    _rest.crowdedDestination = _crowdedDestination;
    _rest.reachedDestination = _reachedDestination;
    _rest.crowded = crowded;
}

// Compares just what the full step reads for a mover standing at its path's end; speed and
// acceleration do not matter there.
bool NavmeshMover::StillAtRest(const glm::vec3& position) {
    if (!_rest.known || _velocity.x != 0.0f || _velocity.z != 0.0f || !SameBits(position, _rest.position) ||
        !SameBits(_destination, _rest.destination) || _endReachedDistance != _rest.endReachedDistance ||
        _crowdedDestination != _rest.crowdedDestination)
        return false;
    // What the full step works out for a mover at the end of an unchanged path with no speed.
    _reachedEndOfPath = true;
    _reachedDestination = _rest.reachedDestination;
    _velocity = glm::vec3(0.0f);
    // Raised again because ClearCrowdedReached may have been called since, and the full step would
    // raise it too.
    if (_rest.crowded) _crowdedReached = true;
    return true;
}

void NavmeshMover::Teleport(const glm::vec3& position, bool clearPath) {
    GetTransform()->SetPosition(position);
    _velocity = glm::vec3(0.0f);
    // With the path kept, the mover steers on from the new place to the corner it was heading for.
    if (clearPath) {
        _rest.known = false;
        if (_crossing) StopRoutine(_crossingRoutine);
        _crossing = false;
        _corners.clear();
        _cornerLinks.clear();
        _corner = 0;
        _pathValid = false;
    }
}

void NavmeshMover::Move(const glm::vec3& displacement) {
    Transform* body = GetTransform();
    // Velocity and path stay as they are; a resting mover notices by its changed position.
    body->SetPosition(OnMesh(body->GetPosition() + displacement));
}

void NavmeshMover::FinalizeMovement(const glm::vec3& position, const glm::quat& rotation) {
    GetTransform()->SetPositionAndRotation(position, rotation);
    // The pose is taken as given, without OnMesh, and the path is planned again from there.
    _pathValid = false;
}

void NavmeshMover::ResetMovementState() {
    _velocity = glm::vec3(0.0f);
    _reachedEndOfPath = false;
    _reachedDestination = false;
    // The destination is kept, so a mover enabled again plans afresh to the same place.
    _pathValid = false;
}

void NavmeshMover::OnDisable() {
    // A crossing's routine ends with its host.
    _crossing = false;
    _crossingRoutine = RoutineHandle();
    ResetMovementState();
}

}  // namespace Engine
