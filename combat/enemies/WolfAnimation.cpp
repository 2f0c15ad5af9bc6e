/*
 * Picks a wolf's attack clip and carries the wolf through its lunge. Init chooses the clips and,
 * unless the settings turn the advanced fight off, subscribes to the attack events: the trigger
 * selects the clip, the start launches the lunge coroutine and the end stops it. The coroutine
 * takes over from path following, and a guard in its frame gives control back however it finishes.
 * The flags for attacking and being in the air steer the loop from outside.
 */
#include "combat/enemies/WolfAnimation.h"

#include <glm/geometric.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyEventController.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "platform/async/NextFrame.h"
#include "platform/core/FieldReader.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay::Enemies {

WolfAnimation::WolfAnimation() = default;
WolfAnimation::~WolfAnimation() = default;

void WolfAnimation::DeclareClipEventReceivers() {
    auto& methods = Engine::MethodRegistry::Global();
    // The registry is global, so the method is declared once however often this is called.
    if (methods.Declared(typeid(WolfAnimation)) != nullptr) return;
    methods.Declare("Landed", &WolfAnimation::Landed);
}

void WolfAnimation::ReadFields(Engine::FieldReader& fields) {
    LeggedEnemyAnimation::ReadFields(fields);
    // An absent field leaves the animations as they are, including those set from code.
    if (fields.Has("_enemyRangedAttackAnimations"))
        _enemyRangedAttackAnimations.ReadFields(fields.Child("_enemyRangedAttackAnimations"));
    if (fields.Has("_enemyStationaryAttackAnimations"))
        _enemyStationaryAttackAnimations.ReadFields(fields.Child("_enemyStationaryAttackAnimations"));
}

void WolfAnimation::Init(InitValues& values) {
    LeggedEnemyAnimation::Init(values);
    // Drawn once here, so every lunge until the next Init plays the same variant.
    _rangedAttackAnimation = GetRandomAnim(_enemyRangedAttackAnimations);
    TryGetStateAnimationClip(EnemyAnimationStateTypes::Attacking, _stationaryAttackAnimation);
    const auto* wolfSettings = dynamic_cast<const WolfSettings*>(values.Config);
    if (wolfSettings != nullptr && !wolfSettings->_advancedFight) {
        // The lunge clip for the whole life; no move goes with it.
        OverrideStateWithAnimation(EnemyAnimationStateTypes::Attacking, _rangedAttackAnimation);
        // Without the subscriptions below, no attack event reaches this object, so the clip stays
        // and no lunge starts.
        return;
    }
    _enemyPathfinding = Owner() != nullptr ? Owner()->Pathfinding() : nullptr;
    if (values.Events == nullptr) return;
    _attackTriggered = Engine::Subscription(values.Events->AttackTriggered, [this](Enemy& enemy) { OnAttackTriggered(enemy); });
    _attackStarted =
        Engine::Subscription(values.Events->AttackStarted, [this](Enemy& enemy, int index) { OnAttackStarted(enemy, index); });
    _attackEnded = Engine::Subscription(values.Events->AttackEnded, [this](Enemy& enemy) { OnAttackEnded(enemy); });
}

void WolfAnimation::OnAttackTriggered(Enemy& enemy) {
    const auto* wolf = dynamic_cast<const Wolf*>(&enemy);
    if (wolf == nullptr) return;
    // The ranged test goes first and wins when both hold; when neither does, the clip of the last
    // attack stays.
    if (wolf->IsInRangedAttackRange())
        OverrideStateWithAnimation(EnemyAnimationStateTypes::Attacking, _rangedAttackAnimation);
    else if (wolf->IsInStationaryAttackRange())
        OverrideStateWithAnimation(EnemyAnimationStateTypes::Attacking, _stationaryAttackAnimation);
}

void WolfAnimation::OnAttackStarted(Enemy& enemy, int) {
    _isAttacking = true;
    // Set before the lunge starts, because its loop moves the wolf only while this is true; Landed
    // clears it.
    _isMidAir = true;
    const auto* wolf = dynamic_cast<const Wolf*>(&enemy);
    if (wolf == nullptr || wolf->CurrentTarget() == nullptr || wolf->IsInStationaryAttackRange()) return;
    // The old lunge goes first so that its guard has divided the speed back. Otherwise a speed of
    // 4 with a multiplier of 2 would go to 8 and then 16.
    CancelLunge();
    _lunge = ForceMoveWolfTowardsPlayer(Engine::Ref<Engine::Transform>(wolf->CurrentTarget()->GetTransform()));
    _lunge.Start();
}

void WolfAnimation::OnAttackEnded(Enemy&) { _isAttacking = false; }

void WolfAnimation::CancelLunge() {
    // Dropping the task frees its frame at once; its guard restores the mover.
    _lunge = Engine::Task<void>();
}

namespace {

// Held while a lunge runs: path following comes back and the speed is
// divided again however the lunge ends (done, cancelled or dropped).
struct LungeGuard {
    Engine::Ref<EnemyPathfindingBehaviour> pathfinding;
    float multiplier = 1.0f;
    bool* lunging = nullptr;
    ~LungeGuard() {
        // Cleared even when the behaviour is already gone and there is nothing left to restore.
        if (lunging != nullptr) *lunging = false;
        EnemyPathfindingBehaviour* behaviour = pathfinding.Get();
        if (behaviour == nullptr) return;
        behaviour->SetPathfindingActive(true);
        // Divides the present speed instead of putting back a saved one: 4 raised by 2.5 to 10
        // comes back as 4, and a change made during the lunge is kept. Zero is skipped here just
        // as it was when raising.
        if (multiplier != 0.0f) behaviour->SetMaxSpeed(behaviour->MaxSpeed() / multiplier);
    }
};

}  // namespace

Engine::Task<void> WolfAnimation::ForceMoveWolfTowardsPlayer(Engine::Ref<Engine::Transform> target) {
    EnemyPathfindingBehaviour* pathfinding = _enemyPathfinding;
    const EnemySettings* config = Values().Config;
    const auto* settings = dynamic_cast<const WolfSettings*>(config);
    const Engine::Transform* targetTransform = target.Get();
    if (pathfinding == nullptr || pathfinding->Ai() == nullptr || config == nullptr || targetTransform == nullptr)
        co_return;
    // A zero multiplier would stop the wolf for good: the speed is then left as it is.
    const float multiplier = settings != nullptr ? settings->_rangedAttackSpeedMultiplier : 1.0f;
    // Made before the mover is touched, and only after the checks above, so an early return
    // restores nothing that was never changed.
    LungeGuard guard{Engine::Ref<EnemyPathfindingBehaviour>(pathfinding), multiplier, &_lunging};
    _lunging = true;
    pathfinding->SetPathfindingActive(false);
    if (multiplier != 0.0f) pathfinding->SetMaxSpeed(pathfinding->MaxSpeed() * multiplier);
    // Copied once, so a target that moves away is not followed.
    const glm::vec3 destination = targetTransform->GetPosition();
    // A melee range of 2 gives a stop distance of 0.5.
    const float stopDistance = config->Get()._meleeAttackRange * DistanceFactor;
    // Landing ends the movement but not the loop: path following stays off until the attack ends
    // or the wolf is close enough.
    while (_isAttacking) {
        INavigationMover* mover = pathfinding->Ai();
        if (mover == nullptr) break;
        const glm::vec3 toDestination = destination - mover->Position();
        const float distance = glm::length(toDestination);
        if (distance <= stopDistance) break;
        if (_isMidAir && distance > 0.0f)
            mover->Move(toDestination / distance * mover->MaxSpeed() * Engine::Time::DeltaTime());
        co_await Engine::NextFrame();
    }
}

void WolfAnimation::Dispose() {
    LeggedEnemyAnimation::Dispose();
    // Runs the guard now, so path following and speed are restored along with the cleared state.
    CancelLunge();
    _attackTriggered.Reset();
    _attackStarted.Reset();
    _attackEnded.Reset();
    _isAttacking = false;
    _isMidAir = false;
}

void WolfAnimation::OnDestroy() {
    CancelLunge();
    LeggedEnemyAnimation::OnDestroy();
}

}  // namespace Tundralis::Gameplay::Enemies
