/*
 * Seats an enemy at a nearby destructible by overriding its idle and shout animations, holding its
 * movement and turning it towards the seat. PrepareDestructibleForEnemy picks the seat and then
 * runs the same sit-or-stand decision that a return to the origin triggers later. The
 * subscriptions made in Init drive the rest: a completed shout switches to the standing animations
 * and a gained target stops the turn. Dispose releases the subscriptions and the seat.
 */
#include "combat/enemies/EnemySittingBehaviour.h"

#include <limits>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/enemies/DestructibleForEnemy.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyEventController.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TransformTweens.h"
#include "player/destructibles/DestructibleObject.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

void ReadAnimations(const Engine::FieldReader& fields, const char* name, StateAnimations& animations) {
    // An absent block leaves the set as it was, so animations given through SetAnimations survive
    // a read that does not name them.
    if (fields.Has(name)) animations.ReadFields(fields.Child(name));
}

}  // namespace

void EnemySittingBehaviour::ReadFields(Engine::FieldReader& fields) {
    EnemyComponent::ReadFields(fields);
    _searchRange = fields.Float("_searchRange", _searchRange);
    ReadAnimations(fields, "_enemyStandingIdleAnimations", _enemyStandingIdleAnimations);
    ReadAnimations(fields, "_enemyStandAgroAnimations", _enemyStandAgroAnimations);
    ReadAnimations(fields, "_stationaryIdleSitting", _stationaryIdleSitting);
    ReadAnimations(fields, "_stationaryAgroToStand", _stationaryAgroToStand);
}

void EnemySittingBehaviour::SetAnimations(StateAnimations standingIdle, StateAnimations standAgro,
                                          StateAnimations sittingIdle, StateAnimations agroToStand) {
    _enemyStandingIdleAnimations = std::move(standingIdle);
    _enemyStandAgroAnimations = std::move(standAgro);
    _stationaryIdleSitting = std::move(sittingIdle);
    _stationaryAgroToStand = std::move(agroToStand);
}

void EnemySittingBehaviour::Init(InitValues& values) {
    EnemyComponent::Init(values);
    // Without events there is nothing to react to, but PrepareDestructibleForEnemy can still seat
    // the enemy when called directly.
    if (values.Events == nullptr) return;
    // The handlers capture `this`, so the subscriptions are held as members and Dispose resets
    // them before the enemy is used again.
    _shoutCompleted = Engine::Subscription(values.Events->AgroShoutCompleted, [this](Enemy& e) { SetStandingAnimations(e); });
    _returned = Engine::Subscription(values.Events->OnReturnedToOrigin, [this](Enemy& e) { TrySetSitingAnimsOnReturned(e); });
    _targetGained = Engine::Subscription(values.Events->OnTargetGained, [this](Enemy&) { InteruptSitting(); });
}

void EnemySittingBehaviour::Dispose() {
    EnemyComponent::Dispose();
    _shoutCompleted.Reset();
    _returned.Reset();
    _targetGained.Reset();
    // The seat's Destroyed must not reach a pooled enemy that sits elsewhere next life.
    ForgetSeat();
    _canSitOnDestructible = false;
    InteruptSitting();
}

void EnemySittingBehaviour::OnDestroy() { InteruptSitting(); }

// The seat and its Destroyed subscription go together. A subscription left over from an old seat
// would react to the wrong object's destruction.
void EnemySittingBehaviour::ForgetSeat() {
    _seatDestroyed.Reset();
    _destructibleForSitting = Engine::Ref<DestructibleForEnemy>();
}

void EnemySittingBehaviour::PrepareDestructibleForEnemy() {
    // Dropping the old seat first means that a search which finds nothing leaves the enemy without
    // one, and so standing.
    ForgetSeat();
    Enemy* enemy = Owner();
    if (enemy == nullptr) return;
    const glm::vec3 centre = enemy->GetTransform()->GetPosition();
    std::vector<Engine::Collider*> colliders;
    Engine::Physics::OverlapSphere(centre, _searchRange, colliders, Engine::LayerMask::GetMask({"Destructible"}));
    DestructibleForEnemy* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::infinity();
    for (Engine::Collider* collider : colliders) {
        // The collider may sit on a child of the seat, so the search goes up the hierarchy.
        // Several colliders can lead to the same seat, which does not disturb the minimum.
        auto* seat = collider->GetGameObject()->GetComponentInParent<DestructibleForEnemy>();
        if (seat == nullptr) continue;
        // Measures to the nearest point of the collider, not to its centre: a wide object whose
        // edge is 1 away beats a small one at 2, even if its centre is at 4. Squared distances,
        // here 1 and 4, give the same order without a root.
        const glm::vec3 d = Engine::Physics::ClosestPoint(centre, *collider) - centre;
        const float sqr = glm::dot(d, d);
        if (sqr < nearestSqr) {
            nearestSqr = sqr;
            nearest = seat;
        }
    }
    if (nearest != nullptr) {
        _destructibleForSitting = Engine::Ref<DestructibleForEnemy>(nearest);
        // A seat without a destructible is still remembered, but CheckDestructible rejects it and
        // the enemy stands.
        if (DestructibleObject* destructible = nearest->Destructible())
            _seatDestroyed = Engine::Subscription(destructible->Destroyed,
                                                  [this](DestructibleObject*) { DestructibleForSitting_Destroyed(); });
    }
    // Also runs when no seat was found, because it is what applies the standing animations.
    TrySetSitingAnimsOnReturned(*enemy);
}

void EnemySittingBehaviour::CheckDestructible() {
    const DestructibleForEnemy* seat = _destructibleForSitting.Get();
    // Worked out afresh on each call, so a seat that has died or vanished since the last one no
    // longer counts.
    _canSitOnDestructible = seat != nullptr && seat->Destructible() != nullptr && seat->Destructible()->IsAlive();
}

void EnemySittingBehaviour::TrySetSitingAnimsOnReturned(Enemy& enemy) {
    CheckDestructible();
    if (!_canSitOnDestructible) {
        SetStandingAnimations(enemy);
        return;
    }
    SetSittingAnimations(enemy);
    // Done before the turn is worked out, so movement is held even when the early return below
    // skips the turn.
    if (EnemyPathfindingBehaviour* pathfinding = enemy.Pathfinding()) pathfinding->BlockMovement();
    Engine::Transform& body = *enemy.GetTransform();
    glm::vec3 toSeat = _destructibleForSitting->LookAtPosition() - body.GetPosition();
    // Dropping the height keeps the body upright, turning it only about the vertical axis.
    toSeat.y = 0.0f;
    // A look point straight above or below leaves no direction to normalise. The limit is on the
    // squared length, so it equals a distance of 0.00001.
    if (glm::dot(toSeat, toSeat) <= 1e-10f) return;
    // An earlier turn may still be running, and two tweens would compete for the same rotation.
    _rotationToLookAtTween.Kill();
    _rotationToLookAtTween = Engine::TransformTweens::Rotate(body, Engine::Math::LookRotation(glm::normalize(toSeat)),
                                                             TurnDuration);
}

void EnemySittingBehaviour::SetSittingAnimations(Enemy& enemy) {
    auto* animation = enemy.GetEnemyComponentOfType<EnemyAnimation>();
    if (animation == nullptr) return;
    // Picked at random on each call, so the seated idle can differ from one return to the next.
    // The shout state gets the stand-up animation, which makes the enemy rise as it shouts.
    animation->OverrideStateWithAnimation(EnemyAnimationStateTypes::Idle, EnemyAnimation::GetRandomAnim(_stationaryIdleSitting));
    animation->OverrideStateWithAnimation(EnemyAnimationStateTypes::AgroShout,
                                          EnemyAnimation::GetRandomAnim(_stationaryAgroToStand));
}

void EnemySittingBehaviour::SetStandingAnimations(Enemy& enemy) {
    auto* animation = enemy.GetEnemyComponentOfType<EnemyAnimation>();
    if (animation == nullptr) return;
    animation->OverrideStateWithAnimation(EnemyAnimationStateTypes::Idle,
                                          EnemyAnimation::GetRandomAnim(_enemyStandingIdleAnimations));
    // The shout is replaced along with the idle; otherwise an enemy already on its feet would play
    // the stand-up animation at its next shout.
    animation->OverrideStateWithAnimation(EnemyAnimationStateTypes::AgroShout,
                                          EnemyAnimation::GetRandomAnim(_enemyStandAgroAnimations));
}

// Stops only the turn. The animations, the held movement and `_canSitOnDestructible` stay as they
// are, and calling it with no turn running is harmless.
void EnemySittingBehaviour::InteruptSitting() {
    if (_rotationToLookAtTween.IsPlaying()) _rotationToLookAtTween.Kill();
    _rotationToLookAtTween = Engine::Tween();
}

void EnemySittingBehaviour::DestructibleForSitting_Destroyed() {
    CheckDestructible();
    // The enemy keeps its seated animations until it next returns to its origin.
    _seatDestroyed.Reset();
}

}  // namespace Tundralis::Gameplay::Enemies
