/*
 * Sends the companion after the character and, once input has been absent long enough, to random
 * points around the character. OnEnter fetches the data container and caches its models, which may
 * be null. Each Tick then steers by the _canWander value left by the tick before, handles an
 * arrival, updates the no-input timer and, unless a wander walk is under way, runs the cooldown.
 * OnExit clears the timers and flags, so a later entry starts afresh.
 */
#include "companion/states/FollowingCharacterState.h"

#include <limits>

#include <glm/geometric.hpp>

#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/HeadSightConeLimiter.h"
#include "companion/config/CompanionConfig.h"
#include "companion/states/FollowingCharacterStateDataContainer.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/InputModel.h"
#include "world/temperature/ColdAreaZonesModel.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// Draws points in the cube from -1 to 1 and retries until one lies in the unit sphere, so
// directions do not bunch towards the corners. For example (0.9, 0.9, 0.9) has a squared length of
// 2.43 and is drawn again.
glm::vec3 InsideUnitSphere() {
    for (;;) {
        const glm::vec3 point(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                              Engine::Random::Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

}  // namespace

FollowingCharacterState::FollowingCharacterState(Companion* companion)
    : CompanionStateBase(companion),
      _headSightConeLimiter(companion->GetGameObject()->GetComponent<HeadSightConeLimiter>()) {}

std::type_index FollowingCharacterState::DataTypeForState() const {
    return typeid(FollowingCharacterStateDataContainer);
}

void FollowingCharacterState::SetHeadLook(bool active) {
    if (auto* head = _headSightConeLimiter.Get()) head->SetActive(active);
}

void FollowingCharacterState::OnEnter() {
    if (auto* head = _headSightConeLimiter.Get()) {
        Character* character = _companion->GetCharacter();
        head->SetTarget(character != nullptr ? character->ChestTransform() : nullptr);
        head->SetActive(true);
    }
    _dataContainer = &_companion->GetStateMachine()->GetData<FollowingCharacterStateDataContainer>();
    _characterMovementModel = _dataContainer->CharacterMovementModel;
    _coldAreaZonesModel = _dataContainer->ColdAreaZonesModel;
    if (_characterMovementModel != nullptr)
        _speedChanged = Engine::Subscription(_characterMovementModel->OnMovementSpeedChanged,
                                             [this] { UpdateCompanionSpeed(); });
    // Applies the speed that fits the character right now, without waiting for the first speed
    // event.
    UpdateCompanionSpeed();
}

void FollowingCharacterState::UpdateCompanionSpeed() {
    auto* pathfinding = _companion->PathfindingBehaviour();
    if (pathfinding == nullptr) return;
    const CompanionConfig& config = _companion->Config();
    // A missing movement model counts as not slowed down, so the run values apply.
    if (_characterMovementModel != nullptr && _characterMovementModel->IsSlowedDown()) {
        pathfinding->SetMaxSpeed(config.WalkMaxSpeed());
        pathfinding->SetEndReachedDistance(config.WalkEndReachDistance());
    } else {
        pathfinding->SetMaxSpeed(config.RunMaxSpeed());
        pathfinding->SetEndReachedDistance(config.RunEndReachDistance());
    }
}

void FollowingCharacterState::Tick() {
    auto* pathfinding = _companion->PathfindingBehaviour();
    Character* character = _companion->GetCharacter();
    if (pathfinding == nullptr || character == nullptr) return;
    // The destination is set anew on each such tick because the character moves.
    if (!_canWander) {
        SetHeadLook(true);
        pathfinding->SetNextDestination(character->GetTransform()->GetPosition(), false);
    }
    // Clearing the flag after an arrival lets HandleWanderingCooldown run at the end of this same
    // tick and start the next cooldown.
    if (_goingToWanderPoint && pathfinding->ReachedDestination()) {
        TryIdleInterruption();
        _goingToWanderPoint = false;
    }
    const InputModel* input = _dataContainer != nullptr ? _dataContainer->InputModel : nullptr;
    // Without an input model the timer grows as if the joystick were idle. With a limit of 5
    // seconds and ticks of 0.02 seconds, wandering is allowed after about 250 ticks.
    if (input != nullptr && input->JoystickEngaged())
        _noInputTimeInSec = 0.0f;
    else
        _noInputTimeInSec += Engine::Time::DeltaTime();
    _canWander = _noInputTimeInSec >= _companion->Config().NoInputTimeToWanderInSec();
    if (!_goingToWanderPoint) HandleWanderingCooldown();
}

void FollowingCharacterState::HandleWanderingCooldown() {
    // The deadline is fixed once per cooldown: at time 100 with a cooldown of 8 it is 108, and the
    // active flag keeps later ticks from pushing it back.
    if (_canWander && !_wanderingCooldownActive) {
        _wanderingCooldownActive = true;
        _nextIdleWanderingTime = Engine::Time::ScaledTime() + _companion->Config().IdleWanderingCooldown();
    }
    // No positive float is smaller than denorm_min, so this holds for a timer of exactly zero,
    // which Tick sets while the joystick is engaged. Input thus cancels a running cooldown.
    if (_noInputTimeInSec < std::numeric_limits<float>::denorm_min()) {
        _wanderingCooldownActive = false;
    } else if (_wanderingCooldownActive && Engine::Time::ScaledTime() >= _nextIdleWanderingTime) {
        SetHeadLook(false);
        GoToRandomWanderPoint();
        _wanderingCooldownActive = false;
    }
}

void FollowingCharacterState::TryIdleInterruption() {
    const float chance = _companion->Config().InterruptionIdleAnimationChanceInPercents() / 100.0f;
    // A setting of 25 percent gives a chance of 0.25: a draw of 0.1 plays the animation, a draw of
    // 0.25 does not.
    if (Engine::Random::Value() >= chance) return;
    if (auto* animation = _companion->Animation()) animation->PlayIdleInterruption(_companion->CurrentFriendshipLevel());
}

// If every attempt fails, no destination is set and _goingToWanderPoint stays false; the caller
// has ended the cooldown, so a full new one passes before the next try.
void FollowingCharacterState::GoToRandomWanderPoint() {
    auto* pathfinding = _companion->PathfindingBehaviour();
    Character* character = _companion->GetCharacter();
    if (pathfinding == nullptr || character == nullptr) return;
    const glm::vec2 range = _companion->Config().DistanceFromPlayerToWander();
    for (int attempt = 0; attempt < MaxWanderPointRandomAttempts; ++attempt) {
        glm::vec3 direction = InsideUnitSphere();
        direction.y = 0.0f;
        // Flattening can leave almost no horizontal length, and normalizing a zero vector would
        // give an unusable direction. For example (0.01, 0, 0.02) has a squared length of 0.0005
        // and costs one attempt.
        if (glm::dot(direction, direction) < 0.001f) continue;
        const float distance = Engine::Random::Range(range.x, range.y);
        // With y at zero the point keeps the character's height: from (10, 0, 5), direction (1, 0,
        // 0) and distance 3 give (13, 0, 5).
        const glm::vec3 candidate = character->GetTransform()->GetPosition() + glm::normalize(direction) * distance;
        if (_coldAreaZonesModel != nullptr && _coldAreaZonesModel->IsPointInAnyColdZone(candidate)) continue;
        pathfinding->SetNextDestination(candidate, false);
        _goingToWanderPoint = true;
        return;
    }
}

void FollowingCharacterState::OnExit() {
    if (auto* head = _headSightConeLimiter.Get()) {
        head->SetActive(false);
        head->ClearTarget();
    }
    _wanderingCooldownActive = false;
    _goingToWanderPoint = false;
    _canWander = false;
    _nextIdleWanderingTime = 0.0f;
    _noInputTimeInSec = 0.0f;
    // The run values must not outlast this state, so the walk values are put back whichever pair
    // was active.
    if (auto* pathfinding = _companion->PathfindingBehaviour()) {
        pathfinding->SetMaxSpeed(_companion->Config().WalkMaxSpeed());
        pathfinding->SetEndReachedDistance(_companion->Config().WalkEndReachDistance());
    }
    _speedChanged.Reset();
}

}  // namespace Tundralis::Gameplay::Companion
