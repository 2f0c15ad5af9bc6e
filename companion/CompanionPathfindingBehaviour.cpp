/*
 * Keeps one stored destination, hands it to the mover on each enabled frame and then passes the
 * mover's velocity to the animation. Calls that command the mover go through FindMover first,
 * which looks it up again once a reference is empty. The const queries make no such search and
 * answer with a fixed value instead.
 */
#include "companion/CompanionPathfindingBehaviour.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "combat/enemies/IBlockableUpdate.h"
#include "companion/CompanionAnimation.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "world/navigation/INavigationMover.h"
#include "world/navigation/IPathfindingService.h"

namespace Tundralis::Gameplay::Companion {

void CompanionPathfindingBehaviour::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_companionAnimation", _companionAnimation);
}

void CompanionPathfindingBehaviour::SetAnimation(CompanionAnimation* animation) { _companionAnimation = animation; }

// Mover and blockable are fetched again together when either reference is empty, and success needs
// both. An implementation that is not itself a component leaves its reference empty and so counts
// as not found.
bool CompanionPathfindingBehaviour::FindMover() {
    if (!_aiComponent || !_blockableComponent) {
        Engine::GameObject* object = GetGameObject();
        _ai = object->GetComponent<INavigationMover>();
        _aiComponent = dynamic_cast<Engine::Component*>(_ai);
        _blockable = object->GetComponent<Enemies::IBlockableUpdate>();
        _blockableComponent = dynamic_cast<Engine::Component*>(_blockable);
    }
    if (!_aiComponent) _ai = nullptr;
    if (!_blockableComponent) _blockable = nullptr;
    return _ai != nullptr && _blockable != nullptr;
}

void CompanionPathfindingBehaviour::Awake() {
    if (!FindMover()) {
        Engine::Log::Error(MissingMoverError, this);
        throw std::runtime_error(MissingMoverError);
    }
    // Starting from the dog's own position keeps it in place until a destination is set; the
    // field's initial value is the world origin, and Update would send the dog there.
    _nextDestination = GetTransform()->GetPosition();
    _ai->SetDestination(_nextDestination);
}

void CompanionPathfindingBehaviour::Update() {
    if (!_enabled || !FindMover()) return;
    _ai->SetDestination(_nextDestination);
    // A blocked mover is animated as standing still, whatever velocity it still reports.
    if (CompanionAnimation* animation = _companionAnimation.Get())
        animation->SetMovement(_blockable->IsBlocked() ? glm::vec3(0.0f) : _ai->Velocity());
}

void CompanionPathfindingBehaviour::SetNextDestination(const glm::vec3& point, bool setInstant) {
    _nextDestination = point;
    // Without `setInstant` the point waits for the next Update, and so for as long as pathfinding
    // is switched off.
    if (setInstant && FindMover()) _ai->SetDestination(point);
}

bool CompanionPathfindingBehaviour::ReachedDestination() const { return _aiComponent && _ai->ReachedDestination(); }

void CompanionPathfindingBehaviour::SetAiBlocked(bool block, bool ignoreAnimationBlock) {
    const CompanionAnimation* animation = _companionAnimation.Get();
    // The request is dropped, not queued: a caller that still wants it must ask again once the
    // animation lets go.
    if (!ignoreAnimationBlock && animation != nullptr && animation->AiBlockedByAnimation()) return;
    if (!FindMover()) return;
    if (block) _blockable->BlockUpdate();
    else _blockable->AllowUpdate();
}

// With no blockable part found the dog counts as blocked, so callers treat it as unable to move.
bool CompanionPathfindingBehaviour::IsAiBlocked() const { return !_blockableComponent || _blockable->IsBlocked(); }

void CompanionPathfindingBehaviour::MoveInstantly(const glm::vec3& delta) {
    if (!FindMover()) return;
    _ai->Move(delta);
    _ai->FinalizeMovement(_ai->Position(), GetTransform()->GetRotation());
}

void CompanionPathfindingBehaviour::RotateInstantly(const glm::quat& rotation) {
    if (!FindMover()) return;
    _ai->FinalizeMovement(GetTransform()->GetPosition(), rotation);
}

void CompanionPathfindingBehaviour::Teleport(const glm::vec3& to) {
    // The destination moves along with the dog; otherwise the next Update would send it walking
    // back to the old one.
    SetNextDestination(to, true);
    if (FindMover()) _ai->Teleport(to, true);
}

bool CompanionPathfindingBehaviour::IsPositionReachable(const glm::vec3& targetPosition) const {
    const IPathfindingService* service = IPathfindingService::Active();
    if (service == nullptr || !_aiComponent) return false;
    const IPathfindingService::NearestNode from = service->GetNearest(GetTransform()->GetPosition(), true);
    const IPathfindingService::NearestNode to = service->GetNearest(targetPosition, false);
    // The path is tested between the nearest nodes, not the points themselves, so a target lying
    // off the graph still counts as reachable when its nearest node is.
    return from.found && to.found && service->IsPathPossible(from.position, to.position);
}

void CompanionPathfindingBehaviour::SetRotationEnabled(bool enabled) {
    if (FindMover()) _ai->SetUpdateRotation(enabled);
}

bool CompanionPathfindingBehaviour::IsRotationEnabled() const { return _aiComponent && _ai->UpdateRotation(); }

float CompanionPathfindingBehaviour::Speed() const { return _aiComponent ? glm::length(_ai->Velocity()) : 0.0f; }

float CompanionPathfindingBehaviour::EndReachedDistance() const {
    return _aiComponent ? _ai->EndReachedDistance() : 0.0f;
}

void CompanionPathfindingBehaviour::SetEndReachedDistance(float distance) {
    if (FindMover()) _ai->SetEndReachedDistance(distance);
}

float CompanionPathfindingBehaviour::MaxSpeed() const { return _aiComponent ? _ai->MaxSpeed() : 0.0f; }

void CompanionPathfindingBehaviour::SetMaxSpeed(float speed) {
    if (FindMover()) _ai->SetMaxSpeed(speed);
}

}  // namespace Tundralis::Gameplay::Companion
