/*
 * Brings the dog to a vehicle, places it on the seat and keeps it attached until the state ends.
 * OnEnter either starts the walk to the jump point or jumps at once; Tick then jumps on arrival,
 * or starts a faded teleport when the data container asks for it. Both ways end in Jump, and two
 * flags keep them from boarding twice. OnExit detaches the dog and gives the mover back.
 */
#include "companion/states/SittingInTheSnowMobileState.h"

#include <glm/geometric.hpp>

#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/states/SittingInTheSnowMobileStateDataContainer.h"
#include "expeditions/driving/DriveVehicle.h"
#include "framework/animation/FadeTransition.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Tundralis::Gameplay::Companion {

std::type_index SittingInTheSnowMobileState::DataTypeForState() const {
    return typeid(SittingInTheSnowMobileStateDataContainer);
}

void SittingInTheSnowMobileState::OnEnter() {
    // Tick, Jump and OnExit use this pointer unchecked, so OnEnter must have run before them.
    _dataContainer = &_companion->GetStateMachine()->GetData<SittingInTheSnowMobileStateDataContainer>();
    if (CompanionAnimation* animation = _companion->Animation())
        _getOnVehicle = Engine::Subscription(animation->OnGetOnVehicleEventHappened,
                                             [this] { _dataContainer->IsFinishedGetOnVehicle = true; });
    auto* pathfinding = _companion->PathfindingBehaviour();
    // Saved for OnExit before the tighter boarding distance replaces it.
    _originalEndReachDistance = pathfinding->EndReachedDistance();
    pathfinding->SetEndReachedDistance(JumpPointEndReachDistance);
    _jumpedToVehicle = false;
    _forceTeleportedToVehicle = false;
    DriveVehicle* vehicle = _dataContainer->Vehicle.Get();
    Engine::Transform* jumpPoint = vehicle != nullptr ? vehicle->DogJumpPoint() : nullptr;
    // With no vehicle or jump point the dog stays where it is; the changed distance is still
    // restored on exit.
    if (jumpPoint == nullptr) return;
    // With the limit at 0.15, a dog 2 units away walks first, while one 0.1 away jumps without a
    // path.
    if (glm::distance(_companion->GetTransform()->GetPosition(), jumpPoint->GetPosition()) > JumpPointEndReachDistance)
        pathfinding->SetNextDestination(jumpPoint->GetPosition(), false);
    else
        Jump();
}

void SittingInTheSnowMobileState::Tick() {
    auto* pathfinding = _companion->PathfindingBehaviour();
    // Arrival is ignored while a teleport fade runs, because the fade's callback makes the jump.
    // If the dog jumps here, the next line sees _jumpedToVehicle and skips the teleport.
    if (pathfinding->ReachedDestination() && !_jumpedToVehicle && !_forceTeleportedToVehicle) Jump();
    if (_dataContainer->ForceTeleportToVehicle && !_forceTeleportedToVehicle && !_jumpedToVehicle) ForceTeleport();
}

void SittingInTheSnowMobileState::Jump() {
    DriveVehicle* vehicle = _dataContainer->Vehicle.Get();
    Engine::Transform* jumpPoint = vehicle != nullptr ? vehicle->DogJumpPoint() : nullptr;
    // Nothing has been changed yet at this point, and _jumpedToVehicle stays false.
    if (jumpPoint == nullptr) return;
    if (CompanionAnimation* animation = _companion->Animation()) animation->ResetCompanionAnimator();
    // The mover is blocked before the dog is placed by hand, so that pathfinding does not pull it
    // away from the seat.
    _companion->PathfindingBehaviour()->SetAiBlocked(true, false);
    Engine::Transform& dog = *_companion->GetTransform();
    dog.SetPosition(jumpPoint->GetPosition());
    if (Engine::Transform* seat = vehicle->DogPlace()) dog.SetParent(seat, true);
    Engine::TransformTweens::RotateEuler(dog, vehicle->GetTransform()->GetEulerAngles(), TurnToVehicleSeconds);
    if (CompanionAnimation* animation = _companion->Animation()) animation->SetAnimateGetOnVehicleActive(true);
    _jumpedToVehicle = true;
}

void SittingInTheSnowMobileState::ForceTeleport() {
    // Set before the fade starts, or the next Tick would start another one.
    _forceTeleportedToVehicle = true;
    CompanionAnimation* animation = _companion->Animation();
    Brask::FadeTransition* fade = animation != nullptr ? animation->FadeTransition() : nullptr;
    if (fade == nullptr) {
        Jump();
        return;
    }
    // Left before the fade-out: the ride was withdrawn, so no jump.
    fade->Play(ForceTeleportFadeSeconds, [this] {
        if (_forceTeleportedToVehicle && !_jumpedToVehicle) Jump();
    });
}

void SittingInTheSnowMobileState::OnExit() {
    // Released first, so a late animation event cannot set IsFinishedGetOnVehicle again after it
    // is cleared below.
    _getOnVehicle.Reset();
    auto* pathfinding = _companion->PathfindingBehaviour();
    pathfinding->SetEndReachedDistance(_originalEndReachDistance);
    _dataContainer->IsFinishedGetOnVehicle = false;
    _dataContainer->ForceTeleportToVehicle = false;
    _jumpedToVehicle = false;
    _forceTeleportedToVehicle = false;
    // Unblocks and detaches whether or not the dog ever jumped, so an exit during the walk or the
    // fade takes the same path.
    pathfinding->SetAiBlocked(false, false);
    _companion->GetTransform()->SetParent(nullptr, true);
    if (CompanionAnimation* animation = _companion->Animation()) animation->SetAnimateGetOnVehicleActive(false);
}

}  // namespace Tundralis::Gameplay::Companion
