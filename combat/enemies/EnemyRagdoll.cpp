/*
 * Switches an enemy between its animated state and a physical fall, and runs the fall from death
 * until the bones rest. Joint bodies are cached first, because switching the ragdoll off
 * disconnects the joints and the cache is what reconnects them. A hit stores its force through
 * SetDeathBlowForce; OnDeath then starts a routine that enables the ragdoll, applies that force,
 * watches the bone positions and finally freezes the bones and reports back. Dispose cuts a
 * running fall short, and the next Init turns the animation back on.
 */
#include "combat/enemies/EnemyRagdoll.h"

#include <glm/geometric.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemySettings.h"
#include "platform/assets/Resources.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/character/Character.h"
#include "scavenges/defence/IDamageablePart.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay::Enemies {

// Must run while the joint is still connected. After ToggleRagdollPart(false) the joint holds
// null, and caching then would lose the body for good.
void EnemyRagdoll::EnemyRagdollPart::CacheJointBody() {
    if (_includeJoint && _joint) _jointBody = _joint->GetConnectedBody();
}

// Off makes the bone a kinematic trigger, so it follows the animation without pushing anything; on
// makes it solid and simulated. Continuous detection is used only during the fall, where fast
// bones could otherwise pass through thin geometry. Missing parts are skipped one by one.
void EnemyRagdoll::EnemyRagdollPart::ToggleRagdollPart(bool enabled) {
    if (Engine::Collider* collider = _collider.Get()) collider->SetIsTrigger(!enabled);
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetIsKinematic(!enabled);
        body->SetCollisionDetectionMode(enabled ? Engine::CollisionDetectionMode::ContinuousDynamic
                                                : Engine::CollisionDetectionMode::Discrete);
    }
    Engine::CharacterJoint* joint = _joint.Get();
    if (joint == nullptr) return;
    if (enabled) {
        joint->SetConnectedBody(_jointBody.Get());
    } else {
        joint->SetConnectedBody(nullptr);
        // A sleeping body would not react to losing its joint, so it is woken.
        if (Engine::Rigidbody* held = _jointBody.Get()) held->WakeUp();
    }
}

void EnemyRagdoll::ReadFields(Engine::FieldReader& fields) {
    EnemyComponent::ReadFields(fields);
    fields.References("_animationComponents", _animationComponents);
    fields.References("_enemyNonRagdollComponents", _enemyNonRagdollComponents);
    // Sized first: the references are filled later into these very elements.
    enemyRagdollSetup.assign(fields.ArraySize("enemyRagdollSetup"), EnemyRagdollPart());
    for (size_t i = 0; i < enemyRagdollSetup.size(); ++i) {
        const Engine::FieldReader bone = fields.Element("enemyRagdollSetup", i);
        EnemyRagdollPart& part = enemyRagdollSetup[i];
        bone.Reference("_body", part._body);
        bone.Reference("_collider", part._collider);
        part._includeJoint = bone.Bool("_includeJoint");
        bone.Reference("_joint", part._joint);
    }
    _movementThreshold = fields.Float("_movementThreshold", 0.01f);
    _checkInterval = fields.Float("_checkInterval", 0.5f);
    _nonRagdollGravitySettings = fields.Vec3("_nonRagdollGravitySettings", _nonRagdollGravitySettings);
    _ragdollGravitySettings = fields.Vec3("_ragdollGravitySettings", _ragdollGravitySettings);
    _hasBaseLineSetup = fields.Bool("_hasBaseLineSetup");
    _baselinesJson = fields.String("_baselinesJson");
}

const std::string& EnemyRagdoll::JsonBaselineData() const {
    if (!_baselineRead) {
        // Set before the load is tried, so a failed read is not repeated on later calls and the
        // text simply stays empty.
        _baselineRead = true;
        if (!_baselinesJson.empty())
            if (auto asset = Engine::Resources::LoadText(_baselinesJson)) _baselineText = asset->GetText();
    }
    return _baselineText;
}

void EnemyRagdoll::SetMoverGravity(const glm::vec3& gravity) {
    // Before an owner is known, as can happen in Awake, the search starts from this component's
    // own object.
    const Engine::GameObject* object = Owner() != nullptr ? Owner()->GetGameObject() : GetGameObject();
    if (object == nullptr) return;
    if (auto* mover = object->GetComponentInParent<INavigationMover>(true)) mover->SetGravity(gravity);
}

void EnemyRagdoll::SetUp(std::vector<EnemyRagdollPart> bones,
                         std::vector<Engine::Ref<Engine::Component>> animationComponents,
                         std::vector<Engine::Ref<Engine::Component>> nonRagdollComponents) {
    enemyRagdollSetup = std::move(bones);
    _animationComponents = std::move(animationComponents);
    _enemyNonRagdollComponents = std::move(nonRagdollComponents);
    // Caching comes before DisableRagdoll, which clears the joints' connected bodies. Awake keeps
    // the same order.
    for (EnemyRagdollPart& bone : enemyRagdollSetup) bone.CacheJointBody();
    DisableRagdoll(true);
}

void EnemyRagdoll::Awake() {
    EnemyComponent::Awake();
    for (EnemyRagdollPart& bone : enemyRagdollSetup) bone.CacheJointBody();
    DisableRagdoll(true);
}

void EnemyRagdoll::Init(InitValues& values) {
    EnemyComponent::Init(values);
    // A finished or cancelled fall leaves the animation components off, so a reused enemy gets
    // them back here.
    for (const auto& component : _animationComponents)
        if (Engine::Component* c = component.Get()) c->SetEnabled(true);
    if (values.character != nullptr)
        if (Engine::CharacterController* controller = values.character->CharacterController())
            IgnoreCollisionWithCollider(*controller);
    // From here on DisableRagdoll also turns the main body on. The call made in Awake leaves it
    // alone, because the enemy is not set up yet.
    _initialisedOnce = true;
    SetMainBodyActive(true);
}

void EnemyRagdoll::Dispose() {
    // A fall cut short by a release must not go on into the next life.
    if (_deathRoutine.IsRunning()) {
        // The routine is stopped before the bones are frozen, so it cannot resume later and call
        // its callback for an enemy already released.
        Engine::StopRoutine(_deathRoutine);
        DisableRagdoll(false);
    }
    _deathRoutine = Engine::RoutineHandle();
    EnemyComponent::Dispose();
}

void EnemyRagdoll::SetMainBodyActive(bool active) {
    Enemy* enemy = Owner();
    if (enemy == nullptr) return;
    if (Engine::CapsuleCollider* collider = enemy->Collider()) collider->SetEnabled(active);
    if (Engine::Rigidbody* body = enemy->MainRigidbody()) body->SetDetectCollisions(active);
}

// Animation and the main collider go off before the bones are released; otherwise the animation
// would keep overwriting the simulated pose and the bones would collide with the enemy's own main
// body.
void EnemyRagdoll::EnableRagdoll() {
    SetMoverGravity(_ragdollGravitySettings);
    for (const auto& component : _enemyNonRagdollComponents)
        if (Engine::Component* c = component.Get()) c->SetEnabled(false);
    for (const auto& component : _animationComponents)
        if (Engine::Component* c = component.Get()) c->SetEnabled(false);
    SetMainBodyActive(false);
    for (EnemyRagdollPart& bone : enemyRagdollSetup) bone.ToggleRagdollPart(true);
    // The headless physics sees moved transforms at once: nothing to synchronise.
    _ragdollOn = true;
}

// With `withAnimator` false the animation components are left as they are. After a fall that means
// off, so the bones keep the pose they landed in.
void EnemyRagdoll::DisableRagdoll(bool withAnimator) {
    SetMoverGravity(_nonRagdollGravitySettings);
    if (withAnimator)
        for (const auto& component : _animationComponents)
            if (Engine::Component* c = component.Get()) c->SetEnabled(true);
    for (const auto& component : _enemyNonRagdollComponents)
        if (Engine::Component* c = component.Get()) c->SetEnabled(true);
    if (_initialisedOnce) SetMainBodyActive(true);
    for (EnemyRagdollPart& bone : enemyRagdollSetup) bone.ToggleRagdollPart(false);
    _ragdollOn = false;
}

void EnemyRagdoll::IgnoreCollisionWithCollider(Engine::Collider& collider) {
    for (EnemyRagdollPart& bone : enemyRagdollSetup)
        if (Engine::Collider* own = bone._collider.Get()) Engine::Physics::IgnoreCollision(*own, collider);
}

// The force points from the dealer to the enemy. With the dealer at (0,0,0) and the enemy at
// (3,0,4) the length is 5 and the direction (0.6,0,0.8); a base of 2 and a multiplier of 100 give
// a force of length 200. Without a dealer the direction, and so the force, is zero. The
// close-range case also avoids dividing by zero.
void EnemyRagdoll::SetDeathBlowForce(Engine::Transform* damageDealer, float baseForceMagnitude,
                                     IDamageablePart* damageablePart, bool ranged) {
    glm::vec3 direction(0.0f);
    if (damageDealer != nullptr) {
        direction = GetTransform()->GetPosition() - damageDealer->GetPosition();
        const float length = glm::length(direction);
        // Too close to tell a side: the blow goes where the dealer faces.
        direction = length < DealerTooCloseDistance ? damageDealer->Forward() : direction / length;
    }
    const EnemySettings* settings = Owner() != nullptr ? Owner()->Config() : nullptr;
    const float mult = settings != nullptr ? settings->GetDeathBlowForceMult(ranged) : 100.0f;
    // Without a damageable part there is no body to push, and the fall starts without a blow.
    _deathBlowHandler._hitBody = damageablePart != nullptr ? damageablePart->Rigidbody() : nullptr;
    _deathBlowHandler._force = direction * (mult * baseForceMagnitude);
    _deathBlowHandler._forceMode = settings != nullptr ? settings->Get()._deathBlowForceMode : Engine::ForceMode::Impulse;
    _hasDeathBlow = true;
}

void EnemyRagdoll::OnDeath(std::function<void()> onDeathDone) {
    // The callback of a fall stopped here is never called; only the newest one is.
    if (_deathRoutine.IsRunning()) Engine::StopRoutine(_deathRoutine);
    _deathRoutine = Engine::StartRoutine(*this, DeathRoutine(std::move(onDeathDone)));
}

// The callback is taken by value so that it lives in the coroutine's own frame across the waits.
Engine::Routine EnemyRagdoll::DeathRoutine(std::function<void()> onDeathDone) {
    EnableRagdoll();
    // The blow waits for one resume after the bones have been made non-kinematic, since a
    // kinematic body ignores forces.
    co_yield nullptr;
    if (_hasDeathBlow)
        if (Engine::Rigidbody* hit = _deathBlowHandler._hitBody.Get())
            hit->AddForce(_deathBlowHandler._force, _deathBlowHandler._forceMode);
    _lastPositions.resize(enemyRagdollSetup.size());
    for (size_t i = 0; i < enemyRagdollSetup.size(); ++i) {
        Engine::Rigidbody* body = enemyRagdollSetup[i]._body.Get();
        _lastPositions[i] = body != nullptr ? body->GetTransform()->GetPosition() : glm::vec3(0.0f);
    }
    if (!enemyRagdollSetup.empty()) {
        float elapsed = 0.0f;
        bool moving = true;
        // Time is counted in whole intervals, so the limit is tested only between waits: an
        // interval of 0.5 gives at most ten checks, while 2 would end at 6 s.
        while (moving && elapsed < MaxDeathDuration) {
            co_yield Engine::WaitForSeconds(_checkInterval);
            elapsed += _checkInterval;
            moving = false;
            for (size_t i = 0; i < enemyRagdollSetup.size(); ++i) {
                Engine::Rigidbody* body = enemyRagdollSetup[i]._body.Get();
                if (body == nullptr) continue;
                const glm::vec3 now = body->GetTransform()->GetPosition();
                // The stored position moves only when the threshold is passed, so slow drift adds
                // up while other bones keep the loop going: with 0.01 and steps of 0.004, the
                // third check sees 0.012 and counts as movement. One moving bone is enough to
                // continue.
                if (glm::length(now - _lastPositions[i]) > _movementThreshold) {
                    _lastPositions[i] = now;
                    moving = true;
                }
            }
        }
    }
    co_yield nullptr;
    DisableRagdoll(false);
    // Cleared before the callback, so that code called from it sees no running death, and a
    // Dispose from there does not try to stop the routine it is running in.
    _deathRoutine = Engine::RoutineHandle();
    if (onDeathDone) onDeathDone();
}

}  // namespace Tundralis::Gameplay::Enemies
