#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyComponent.h"
#include "combat/enemies/IBaselineProvider.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Object.h"
#include "platform/physics/ForceMode.h"

namespace Engine {
class CharacterJoint;
class Collider;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay::Enemies {

class IDamageablePart;

// The enemy's physics body for its fall: off (bones kinematic triggers) while
// the enemy is animated, on from the death until the bones have settled. The
// killing hit stores a death blow that the fall starts with; once the bones
// lie still (or after 5 s) they freeze and the sinking takes over.
// Fields: `_animationComponents`, `_enemyNonRagdollComponents` (behaviours off
// while the ragdoll is on), `enemyRagdollSetup` (bones: `_body`, `_collider`,
// `_includeJoint`, `_joint`), `_movementThreshold`, `_checkInterval`,
// `_hasBaseLineSetup`, `_baselinesJson` (a text resource, read when first asked for).
class EnemyRagdoll : public EnemyComponent, public IBaselineProvider {
public:
    ENGINE_CLASS(EnemyRagdoll, EnemyComponent)
    static constexpr float MaxDeathDuration = 5.0f;
    static constexpr float DealerTooCloseDistance = 0.1f;

    struct EnemyRagdollPart {
        Engine::Ref<Engine::Rigidbody> _body;
        Engine::Ref<Engine::Collider> _collider;
        bool _includeJoint = false;
        Engine::Ref<Engine::CharacterJoint> _joint;
        // The joint's connected body, kept while the joint is let go.
        Engine::Ref<Engine::Rigidbody> _jointBody;

        void CacheJointBody();
        void ToggleRagdollPart(bool enabled);
    };

    struct DeathBlowHandler {
        Engine::Ref<Engine::Rigidbody> _hitBody;
        glm::vec3 _force{0.0f};
        Engine::ForceMode _forceMode = Engine::ForceMode::Impulse;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void Awake() override;
    void Init(InitValues& values) override;
    void Dispose() override;

    void EnableRagdoll();
    void DisableRagdoll(bool withAnimator);
    // Stores the blow the next fall starts with, replacing the last one.
    void SetDeathBlowForce(Engine::Transform* damageDealer, float baseForceMagnitude, IDamageablePart* damageablePart,
                           bool ranged);
    // Falls, waits for the bones to settle, then calls `onDeathDone`; a fall
    // under way starts over.
    void OnDeath(std::function<void()> onDeathDone);
    // Dropped items and the avatar do not collide with the bones.
    void IgnoreCollisionWithCollider(Engine::Collider& collider);

    bool IsRagdollOn() const { return _ragdollOn; }
    bool IsDeathRunning() const { return _deathRoutine.IsRunning(); }
    const DeathBlowHandler* DeathBlow() const { return _hasDeathBlow ? &_deathBlowHandler : nullptr; }
    std::vector<EnemyRagdollPart>& Bones() { return enemyRagdollSetup; }
    bool HasBaseLineSetup() const { return _hasBaseLineSetup; }
    // The text of `_baselinesJson`; empty without one, or when it cannot be read (logged once).
    const std::string& JsonBaselineData() const override;

    // For enemies made by code (tests): what the template would give.
    void SetUp(std::vector<EnemyRagdollPart> bones, std::vector<Engine::Ref<Engine::Component>> animationComponents,
               std::vector<Engine::Ref<Engine::Component>> nonRagdollComponents);

private:
    Engine::Routine DeathRoutine(std::function<void()> onDeathDone);
    void SetMainBodyActive(bool active);
    // The enemy's mover (on its object or above) falls with the ragdoll's gravity or the scene's.
    void SetMoverGravity(const glm::vec3& gravity);

    bool _hasBaseLineSetup = false;
    std::string _baselinesJson;
    // Read on first use: pooled enemies share a template, and most never ask.
    mutable std::string _baselineText;
    mutable bool _baselineRead = false;
    std::vector<Engine::Ref<Engine::Component>> _animationComponents;
    std::vector<Engine::Ref<Engine::Component>> _enemyNonRagdollComponents;
    std::vector<EnemyRagdollPart> enemyRagdollSetup;
    float _movementThreshold = 0.01f;
    float _checkInterval = 0.5f;
    // All NaN: the scene's gravity.
    glm::vec3 _nonRagdollGravitySettings{std::numeric_limits<float>::quiet_NaN()};
    glm::vec3 _ragdollGravitySettings{0.0f};
    DeathBlowHandler _deathBlowHandler;
    bool _hasDeathBlow = false;
    Engine::RoutineHandle _deathRoutine;
    std::vector<glm::vec3> _lastPositions;  // one per bone, reused
    bool _ragdollOn = false;
    bool _initialisedOnce = false;
};

}  // namespace Tundralis::Gameplay::Enemies
