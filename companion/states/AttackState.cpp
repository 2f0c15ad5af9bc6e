/*
 * Runs the dog's fight as a per-frame decision plus one coroutine for the attack in flight. Tick
 * picks or chases a target and, once the cooldown is over, starts a melee or ranged coroutine;
 * from then on _isAttacking keeps Tick from steering until the attack ends. The coroutines turn
 * and move the dog, while animation events close the attack: the two ended events set the cooldown
 * and unblock the AI, and the landed event cancels the coroutine through _stateLifeCycleCts.
 * OnEnter has to run first, since it saves the pathfinding values OnExit restores and fetches the
 * models Tick reads.
 */
#include "companion/states/AttackState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/IEnemiesCombatModel.h"
#include "combat/enemies/Enemy.h"
#include "combat/player/CharacterCombatModel.h"
#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/combat/DogCompanionCombatModel.h"
#include "companion/config/CompanionConfig.h"
#include "companion/states/AttackStateDataContainer.h"
#include "platform/async/NextFrame.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "player/character/Character.h"
#include "scavenges/defence/ICombatTarget.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay::Companion {

namespace {

using Enemies::ICombatTarget;

bool IsLiving(const ICombatTarget* target) { return target != nullptr && target->IsAlive(); }

glm::vec3 PositionOf(const ICombatTarget& target) { return target.Transform()->GetPosition(); }

// Degrees between two rotations; 0 when nearly equal.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negation are the same rotation, so the sign is dropped. A dot of 0.7071
    // gives an acos of 45 degrees, doubled to 90.
    const float dot = std::abs(glm::dot(a, b));
    // Gaps under about 0.16 degrees count as 0 here, which is also what lets
    // RotateTowardsTargetAsync finish.
    if (dot > 0.999999f) return 0.0f;
    return glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
}

// Rethrows the stored exception to reach its message. The pointer must hold one, as rethrowing an
// empty pointer is undefined; both callers test it first.
std::string FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

void SetInterpolation(Companion& companion, bool interpolate) {
    if (Engine::Rigidbody* body = companion.Rigidbody())
        body->SetInterpolation(interpolate ? Engine::RigidbodyInterpolation::Interpolate
                                           : Engine::RigidbodyInterpolation::None);
}

}  // namespace

std::type_index AttackState::DataTypeForState() const { return typeid(AttackStateDataContainer); }

void AttackState::SetAiBlocked(bool blocked) { _companion->PathfindingBehaviour()->SetAiBlocked(blocked, false); }

// Cancels the token the running attack holds, then installs a new source, because the next attack
// would otherwise start with a token that is already cancelled.
void AttackState::RenewLifecycle() {
    _stateLifeCycleCts.Cancel();
    _stateLifeCycleCts = Engine::CancellationTokenSource();
}

void AttackState::OnEnter() {
    _stateLifeCycleCts = Engine::CancellationTokenSource();
    SetInterpolation(*_companion, false);
    auto* pathfinding = _companion->PathfindingBehaviour();
    // Both values are read before the distance is set to 0 below; in the other order OnExit would
    // restore 0.
    _originalEndReachedDistance = pathfinding->EndReachedDistance();
    _originalMaxSpeed = pathfinding->MaxSpeed();
    pathfinding->SetEndReachedDistance(0.0f);
    _dataContainer = &_companion->GetStateMachine()->GetData<AttackStateDataContainer>();
    _characterCombatModel = _dataContainer->CharacterCombatModel;
    // Copied once per entry: a reduction changed while the dog is fighting counts from the next
    // time the state is entered.
    _cooldownReduceInPercent = _dataContainer->CooldownReduceInPercent;
    _enemiesCombatModel = _dataContainer->EnemiesCombatModel;
    if (CompanionAnimation* animation = _companion->Animation()) {
        _meleeEnded = Engine::Subscription(animation->MeleeAttackEndedAnimationEventHappened,
                                           [this] { OnAttackAnimationEnded(); });
        _rangeEnded = Engine::Subscription(animation->RangeAttackEndedAnimationEventHappened,
                                           [this] { OnAttackAnimationEnded(); });
        _landed = Engine::Subscription(animation->LandedAnimationEventHappened, [this] { OnLandedAnimationHappened(); });
    }
}

void AttackState::Tick() {
    auto* pathfinding = _companion->PathfindingBehaviour();
    CompanionAnimation* animation = _companion->Animation();
    const CompanionConfig& config = _companion->Config();
    ICombatTarget* target = _companion->GetCombatTarget();
    if (!IsLiving(target)) {
        _companion->SetCombatTarget(nullptr);
        PickFollowerTarget();
        // The local still holds the target read at the top of the tick. A target that has just
        // died therefore ends the tick here, and the next tick works with whatever
        // PickFollowerTarget set.
        if (target != nullptr) {
            if (animation != nullptr) animation->SetCombatBarkNoTarget(false);
            return;
        }
        pathfinding->SetEndReachedDistance(config.NoTargetBarkingEndReachDistance());
        Character* character = _companion->GetCharacter();
        if (character != nullptr) pathfinding->SetNextDestination(character->GetTransform()->GetPosition(), true);
        const bool playerHasTarget = _characterCombatModel != nullptr && _characterCombatModel->CurrentTarget() != nullptr;
        if (animation != nullptr) animation->SetCombatBarkNoTarget(pathfinding->ReachedDestination() && playerHasTarget);
        return;
    }
    // Undoes the larger stopping distance of the branch without a target, so the dog runs right up
    // to its enemy.
    pathfinding->SetEndReachedDistance(0.0f);
    if (_isAttacking || (animation != nullptr && animation->AiBlockedByAnimation())) return;
    const glm::vec3 offset = PositionOf(*target) - _companion->GetTransform()->GetPosition();
    // Squared lengths are compared to avoid a root: with a range of 3, an offset of (2, 0, 2)
    // gives 8 against 9 and is in range.
    const float squared = glm::dot(offset, offset);
    const float ranged = config.RangedAttackRange() * config.RangedAttackRange();
    if (_nextAttackTime > Engine::Time::ScaledTime()) {
        // During the cooldown the dog holds its place once the target is within ranged reach;
        // farther out it is released and falls through to the chase.
        if (squared <= ranged) {
            SetAiBlocked(true);
            return;
        }
        SetAiBlocked(false);
    } else {
        const float melee = config.MeleeAttackRange() * config.MeleeAttackRange();
        // Melee is tested first, so a target inside both ranges is bitten and not lunged at.
        if (squared <= melee) {
            StartMeleeAttack(*target);
            return;
        }
        if (squared <= ranged) {
            StartRangedAttack(*target);
            return;
        }
        SetAiBlocked(false);
    }
    // Reached only with the target beyond ranged reach, on paths that have just unblocked the AI.
    pathfinding->SetNextDestination(PositionOf(*target), false);
}

void AttackState::PickFollowerTarget() {
    if (_enemiesCombatModel == nullptr) return;
    const auto& followers = _enemiesCombatModel->Followers();
    if (followers.empty()) return;
    const DogCompanionCombatModel* combat = _dataContainer->CompanionCombatModel;
    // Without a dog combat model no candidate is allowed, so nothing is picked.
    auto allowed = [combat](const ICombatTarget* candidate) {
        return combat != nullptr && combat->IsAllowedToAttackTarget(candidate);
    };
    ICombatTarget* candidate = nullptr;
    if (followers.size() == 1) {
        // A lone follower needs no distance search; it may still be null or forbidden, which the
        // last check of the method covers.
        candidate = *followers.begin();
    } else {
        const glm::vec3 dog = _companion->GetTransform()->GetPosition();
        float nearest = std::numeric_limits<float>::max();
        for (Enemies::Enemy* enemy : followers) {
            if (enemy == nullptr || !allowed(enemy)) continue;
            const float distance = glm::distance(dog, PositionOf(*enemy));
            // The strict comparison keeps the first of equals: distances 7, 4 and 4 pick the
            // second follower.
            if (distance < nearest) {
                nearest = distance;
                candidate = enemy;
            }
        }
    }
    if (candidate != nullptr && allowed(candidate)) _companion->SetCombatTarget(candidate);
}

void AttackState::StartMeleeAttack(ICombatTarget& target) {
    // Raised before the coroutine starts: it stops Tick from starting a second attack, and
    // LungeAsync breaks off as soon as it reads false.
    _isAttacking = true;
    SetAiBlocked(true);
    _attack = MeleeAttackAsync(Engine::Ref<ICombatTarget>(&target), _stateLifeCycleCts.Token());
    _attack.Start();
}

void AttackState::StartRangedAttack(ICombatTarget& target) {
    _isAttacking = true;
    SetAiBlocked(true);
    // The ranged animation starts before the turn, whereas the bite waits until the turn is done.
    if (CompanionAnimation* animation = _companion->Animation()) animation->RangeAttack();
    _attack = RangedAttackAsync(Engine::Ref<ICombatTarget>(&target), _stateLifeCycleCts.Token());
    _attack.Start();
}

Engine::Task<void> AttackState::MeleeAttackAsync(Engine::Ref<ICombatTarget> target, Engine::CancellationToken token) {
    std::exception_ptr failure;
    try {
        // A target that dies during the turn ends the wait without an exception, so the bite still
        // plays.
        co_await RotateTowardsTargetAsync(target, token);
        if (CompanionAnimation* animation = _companion->Animation()) animation->MeleeAttack();
    } catch (...) {
        failure = std::current_exception();
    }
    // A normal finish leaves _isAttacking set; the melee ended event clears it later.
    if (!failure) co_return;
    // After a failure the attack is closed by hand, so a cancelled bite also costs a cooldown.
    RenewLifecycle();
    OnAttackAnimationEnded();
    Engine::Log::Info(MeleeCancelledMessage + FailureText(failure));
}

Engine::Task<void> AttackState::RangedAttackAsync(Engine::Ref<ICombatTarget> target, Engine::CancellationToken token) {
    std::exception_ptr failure;
    try {
        co_await RotateTowardsTargetAsync(target, token);
        co_await LungeAsync(target, token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Runs both event handlers directly, leaving a fresh token source, a cleared flag and a new
    // cooldown even if the animation events do not arrive.
    OnLandedAnimationHappened();
    OnAttackAnimationEnded();
    Engine::Log::Info(RangedCancelledMessage + FailureText(failure));
}

Engine::Task<void> AttackState::RotateTowardsTargetAsync(Engine::Ref<ICombatTarget> target,
                                                         Engine::CancellationToken token) {
    for (;;) {
        token.ThrowIfCancellationRequested();
        // Looked up again each frame, so the turn follows a moving target and notices one that is
        // gone.
        ICombatTarget* living = target.Get();
        if (!IsLiving(living)) co_return;
        Engine::Transform& dog = *_companion->GetTransform();
        glm::vec3 offset = PositionOf(*living) - dog.GetPosition();
        // Height is dropped so that the dog turns level and does not tilt towards a higher or
        // lower target.
        offset.y = 0.0f;
        // Directly above or below the target there is no direction to face, and normalizing a zero
        // vector would divide by zero.
        if (glm::dot(offset, offset) < 0.001f) co_return;
        const glm::quat wanted = Engine::Math::LookRotation(glm::normalize(offset));
        const glm::quat current = dog.GetRotation();
        const float angle = AngleBetween(current, wanted);
        const float step = _companion->Config().RotateSpeedDuringCombat() * Engine::Time::DeltaTime();
        // Turns at most one step per frame: 90 degrees left at 360 degrees per second and a 0.02
        // second frame give a step of 7.2, a slerp fraction of 0.08. The last, shorter step lands
        // exactly on the wanted rotation.
        const glm::quat next = angle <= step || angle == 0.0f ? wanted : glm::slerp(current, wanted, step / angle);
        dog.SetRotation(next);
        if (AngleBetween(next, wanted) < 0.1f) co_return;
        co_await Engine::NextFrame(token);
    }
}

Engine::Task<void> AttackState::LungeAsync(Engine::Ref<ICombatTarget> target, Engine::CancellationToken token) {
    auto* pathfinding = _companion->PathfindingBehaviour();
    ICombatTarget* atStart = target.Get();
    if (atStart == nullptr) co_return;
    pathfinding->SetMaxSpeed(pathfinding->MaxSpeed() * _companion->Config().RangedAttackSpeedMultiplier());
    // The landing point is fixed here; a target that moves away afterwards is not followed.
    const glm::vec3 landing = PositionOf(*atStart);
    std::exception_ptr failure;
    try {
        for (;;) {
            if (token.IsCancellationRequested() || !IsLiving(target.Get()) || !_isAttacking) break;
            const glm::vec3 position = pathfinding->Ai() != nullptr ? pathfinding->Ai()->Position()
                                                                    : _companion->GetTransform()->GetPosition();
            const glm::vec3 toLanding = landing - position;
            const float distance = glm::length(toLanding);
            // Also keeps the division by distance below away from zero.
            if (distance <= 0.1f) break;
            // Never past the landing point: the next frame would turn back.
            const float step = std::min(distance, pathfinding->MaxSpeed() * Engine::Time::DeltaTime());
            // At speed 10 and a 0.02 second frame the dog moves 0.2, but with 0.15 left it moves
            // just 0.15.
            pathfinding->MoveInstantly(toLanding / distance * step);
            co_await Engine::NextFrame(token);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // However the lunge ends: a landing that cancels it mid-wait must not
    // leave the sped-up value for the next lunge to multiply again.
    pathfinding->SetMaxSpeed(_originalMaxSpeed);
    // Passed on only after the speed is restored, so that RangedAttackAsync can close the attack.
    if (failure) std::rethrow_exception(failure);
}

void AttackState::OnAttackAnimationEnded() {
    Engine::Log::Info(std::string("[AttackState] Attack Ended event fired. Resetting _isAttacking from ") +
                      (_isAttacking ? "True" : "False") + " to false");
    _isAttacking = false;
    // A base cooldown of 4 seconds with a 25 percent reduction gives 3 seconds, counted from the
    // end of the attack and not its start.
    _nextAttackTime = Engine::Time::ScaledTime() +
                      _companion->Config().AttackBaseCooldownInSec() * (1.0f - _cooldownReduceInPercent / 100.0f);
    SetAiBlocked(false);
}

void AttackState::OnLandedAnimationHappened() {
    Engine::Log::Info(std::string("[AttackState] Landed event fired. _isAttacking = ") +
                      (_isAttacking ? "True" : "False"));
    // Ends a lunge still under way but leaves _isAttacking alone; OnAttackAnimationEnded clears
    // that.
    RenewLifecycle();
}

void AttackState::OnExit() {
    _stateLifeCycleCts.Cancel();
    SetInterpolation(*_companion, true);
    auto* pathfinding = _companion->PathfindingBehaviour();
    pathfinding->SetEndReachedDistance(_originalEndReachedDistance);
    // Covers leaving in the middle of a lunge, while the raised speed is still set.
    pathfinding->SetMaxSpeed(_originalMaxSpeed);
    SetAiBlocked(false);
    if (CompanionAnimation* animation = _companion->Animation()) animation->SetCombatBarkNoTarget(false);
    _meleeEnded.Reset();
    _rangeEnded.Reset();
    _landed.Reset();
    // _nextAttackTime is kept, so leaving and re-entering the state does not skip the cooldown.
    _isAttacking = false;
}

}  // namespace Tundralis::Gameplay::Companion
