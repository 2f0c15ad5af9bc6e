/*
 * Steers one enemy by passing destinations, speeds and stop distances to the mover found on its
 * own object, and holds or releases that mover through its blockable layer. Callers store a
 * destination; Update hands it over on a timer, or at once when asked, and tells the legged
 * animation how fast the enemy is going. Init must have run before the config-driven speeds and
 * distances have any effect, since it stores the settings they are read from. Without a mover,
 * commands do nothing and queries fall back to neutral answers.
 */
#include "combat/enemies/EnemyPathfindingBehaviour.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/IBlockableUpdate.h"
#include "combat/enemies/LeggedEnemyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "world/navigation/INavigationMover.h"
#include "world/navigation/IPathfindingService.h"

namespace Tundralis::Gameplay::Enemies {

void EnemyPathfindingBehaviour::Awake() {
    EnemyComponent::Awake();
    FindMover();
}

// Runs from both Awake and Init, and looks a component up again only when its reference is empty.
// The interface pointers are plain and cannot tell that their object was destroyed, so each is
// paired with a component reference from dynamic_cast. If that reference is empty, the plain
// pointer is dropped too, which keeps the null tests elsewhere meaningful.
void EnemyPathfindingBehaviour::FindMover() {
    Engine::GameObject* object = GetGameObject();
    if (!_aiComponent) {
        _ai = object->GetComponent<INavigationMover>();
        _aiComponent = dynamic_cast<Engine::Component*>(_ai);
    }
    if (!_blockableComponent) {
        _blockableUpdate = object->GetComponent<IBlockableUpdate>();
        _blockableComponent = dynamic_cast<Engine::Component*>(_blockableUpdate);
    }
    if (!_aiComponent) _ai = nullptr;
    if (!_blockableComponent) _blockableUpdate = nullptr;
}

void EnemyPathfindingBehaviour::Init(InitValues& values) {
    EnemyComponent::Init(values);
    _config = values.Config;
    FindMover();
    // Both are required: the mover does the steering, and the layer is the only way here to hold
    // it. Stopping now keeps the rest of Init free of null tests.
    if (_ai == nullptr || _blockableUpdate == nullptr) {
        Engine::Log::Error(MissingMoverError, this);
        throw std::runtime_error(MissingMoverError);
    }
    const EnemySettings::Values& settings = _config->Get();
    _updateDelay = settings._updateDelay;
    _leggedAnimation = Owner() != nullptr ? Owner()->GetEnemyComponentOfType<LeggedEnemyAnimation>() : nullptr;
    BehaviorExtensions::TrySetVariableValue<SharedPathFinding>(values.BehaviorTree, EnemyAIVariables::cPathfinding, this);
    const glm::vec3 position = GetTransform()->GetPosition();
    // The stored goal starts at the enemy's own place, otherwise the first timer tick would send
    // it to the world origin or to the goal of an earlier life.
    _nextDestination = position;
    _ai->SetMaxSpeed(settings._notAgitatedSpeed);
    // Acceleration and end distance are set on navmesh movers only; other kinds get just the
    // speed.
    if (_ai->MoverKind() == INavigationMover::Kind::NavmeshMover) {
        _ai->SetAcceleration(settings._acceleration);
        _ai->SetEndReachedDistance(settings._endReachedDistance);
    }
    _ai->SetDestination(position);
    _ai->Teleport(position, true);
    AllowMovement();
}

// The timer keeps its remainder, so the average rate holds at uneven frame times: with a delay of
// 0.5 and frames of 0.3 s it reaches 0.6, sends, and goes on from 0.1. At most one hand-over
// happens per frame. The goal is sent even while path following is overridden.
void EnemyPathfindingBehaviour::Update() {
    _updateTimer += Engine::Time::DeltaTime();
    if (_updateTimer >= _updateDelay) {
        if (_ai != nullptr) _ai->SetDestination(_nextDestination);
        _updateTimer -= _updateDelay;
    }
    if (_leggedAnimation == nullptr) return;
    // The mover may still report a velocity while it is held or overridden, so the legs get it
    // only when every condition holds, and zero otherwise.
    const bool moving = !_overridePathfind && _ai != nullptr && _blockableUpdate != nullptr &&
                        _blockableUpdate->Enabled() && !_blockableUpdate->IsBlocked() && _ai->CanMove();
    _leggedAnimation->SetMovement(moving ? _ai->Velocity() : glm::vec3(0.0f));
}

// Without `setInstant` the mover learns of the new point at the next timer tick. The reached flag
// is handled first, while the mover still has its previous destination.
void EnemyPathfindingBehaviour::SetNextDestination(const glm::vec3& p, bool setInstant,
                                                   bool shouldClearDestinationReached) {
    _nextDestination = p;
    if (shouldClearDestinationReached) ClearDestinationReached();
    if (setInstant && _ai != nullptr) _ai->SetDestination(p);
}

void EnemyPathfindingBehaviour::ClearDestinationReached() {
    if (_ai == nullptr || _ai->MoverKind() != INavigationMover::Kind::NavmeshMover || !_ai->HasCrowdedDestinationRule())
        return;
    // The crowd rule can report arrival before the path has ended. Only such an early arrival is
    // cleared; a real one stays.
    if (_ai->CrowdedDestinationReached() && !_ai->ReachedEndOfPath()) _ai->ClearCrowdedDestinationReached();
}

bool EnemyPathfindingBehaviour::IsCurrentDestinationReached() const {
    return _ai != nullptr && _ai->ReachedDestination();
}

// Tests the destination the mover holds now, which can lag behind `_nextDestination` by up to one
// delay. Both ends are snapped to their nearest nodes first, and the answer is false when either
// has none or no service is active.
bool EnemyPathfindingBehaviour::IsCurrentDestinationReachable() const {
    const IPathfindingService* service = IPathfindingService::Active();
    if (service == nullptr || _ai == nullptr) return false;
    const IPathfindingService::NearestNode from = service->GetNearest(GetTransform()->GetPosition(), true);
    const IPathfindingService::NearestNode to = service->GetNearest(_ai->Destination(), true);
    return from.found && to.found && service->IsPathPossible(from.position, to.position);
}

void EnemyPathfindingBehaviour::SetNotAgitatedSpeed() {
    if (_ai != nullptr && _config != nullptr) _ai->SetMaxSpeed(_config->Get()._notAgitatedSpeed);
}

void EnemyPathfindingBehaviour::SetWithinAgroRangeSpeed() {
    if (_ai != nullptr && _config != nullptr) _ai->SetMaxSpeed(_config->Get()._withinAgroRangeSpeed);
}

void EnemyPathfindingBehaviour::SetOutOfAgroRangeSpeed() {
    if (_ai != nullptr && _config != nullptr) _ai->SetMaxSpeed(_config->Get()._outOfAgroRangeSpeed);
}

// Switches between the climbing and the normal stop distance, both read from the settings at the
// time of the call.
void EnemyPathfindingBehaviour::SetClimbEndReachedDistanceActive(bool isActive) {
    if (_ai == nullptr || _config == nullptr || _ai->MoverKind() != INavigationMover::Kind::NavmeshMover) return;
    const EnemySettings::Values& settings = _config->Get();
    _ai->SetEndReachedDistance(isActive ? settings._endReachedDistanceClimb : settings._endReachedDistance);
}

void EnemyPathfindingBehaviour::AllowMovement() {
    if (_blockableUpdate != nullptr) _blockableUpdate->AllowUpdate();
}

void EnemyPathfindingBehaviour::BlockMovement() {
    if (_blockableUpdate != nullptr) _blockableUpdate->BlockUpdate();
}

// The layer is told as well, so its blocking and the flag that Update reads change together.
void EnemyPathfindingBehaviour::OverridePathfind(bool v) {
    _overridePathfind = v;
    if (_blockableUpdate != nullptr) _blockableUpdate->OverrideBlocking(v);
}

// Both values are the inverse of `active`: passing false sets the override and the tree's blocked
// flag to true.
void EnemyPathfindingBehaviour::SetPathfindingActive(bool active) {
    OverridePathfind(!active);
    BehaviorExtensions::TrySetVariableValue(Values().BehaviorTree, EnemyAIVariables::lAnimationBlockedState, !active);
}

void EnemyPathfindingBehaviour::Move(const glm::vec3& displacement) {
    if (_ai == nullptr) return;
    _ai->Move(displacement);
    // The enemy now stands elsewhere, so the unchanged goal is sent again at once instead of
    // waiting for the timer, and an early crowd arrival is dropped.
    SetNextDestination(_nextDestination, true, true);
}

void EnemyPathfindingBehaviour::MoveInstantly(const glm::vec3& newPosition) {
    if (_ai == nullptr) return;
    try {
        _ai->Move(newPosition);
        _ai->FinalizeMovement(_ai->Position(), GetTransform()->GetRotation());
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[EnemyPathfindingBehaviour] MoveInstantly failed: ") + error.what(), this);
    }
}

// Turning on enables the layer and then lifts its block. Turning off goes the other way, blocking
// before disabling, and stops the legs at once rather than at the next Update.
void EnemyPathfindingBehaviour::ToggleAi(bool enabled) {
    if (_blockableUpdate == nullptr) return;
    if (enabled) {
        if (!_blockableUpdate->Enabled()) _blockableUpdate->SetEnabledState(true);
        _blockableUpdate->AllowUpdate();
        return;
    }
    if (_leggedAnimation != nullptr) _leggedAnimation->SetMovement(glm::vec3(0.0f));
    _blockableUpdate->BlockUpdate();
    if (_blockableUpdate->Enabled()) _blockableUpdate->SetEnabledState(false);
}

glm::vec3 EnemyPathfindingBehaviour::Destination() const { return _ai != nullptr ? _ai->Destination() : _nextDestination; }
float EnemyPathfindingBehaviour::MaxSpeed() const { return _ai != nullptr ? _ai->MaxSpeed() : 0.0f; }
void EnemyPathfindingBehaviour::SetMaxSpeed(float speed) {
    if (_ai != nullptr) _ai->SetMaxSpeed(speed);
}
glm::vec3 EnemyPathfindingBehaviour::Velocity() const { return _ai != nullptr ? _ai->Velocity() : glm::vec3(0.0f); }

bool EnemyPathfindingBehaviour::IsAiEnabled() const { return _blockableUpdate != nullptr && _blockableUpdate->Enabled(); }
bool EnemyPathfindingBehaviour::IsMovementBlocked() const {
    // A missing layer counts as blocked, so callers do not expect movement from an enemy that has
    // nothing to move it.
    return _blockableUpdate == nullptr || _blockableUpdate->IsBlocked();
}

}  // namespace Tundralis::Gameplay::Enemies
