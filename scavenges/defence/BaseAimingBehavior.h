#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "scavenges/IAimingBehavior.h"

namespace Tundralis::Gameplay {

class LineOfSightHandler;
class TargetingBehavior;

// Keeps the registered combat target: turns towards it when it is
// registered, back when it is let go, and re-aims the body and head every
// frame while the head's look stays inside the sight cone.
class BaseAimingBehavior : public Engine::Component, public IAimingBehavior {
public:
    ENGINE_CLASS(BaseAimingBehavior, Component)

    // `_targetingBehavior`, `_lineOfSightHandler`, `_directionSource`.
    void ReadFields(Engine::FieldReader& fields) override;

    // IAimingBehavior
    bool IsTargetOutsideOfLimits(Engine::Transform& target) const override;
    void RegisterNewTarget(Enemies::ICombatTarget& target, bool rotateAtRegister) override;
    void UnregisterTarget(bool rotateAtUnRegister) override;

    Enemies::ICombatTarget* CurrentTarget() const { return _currentTarget.Get(); }
    bool CanAim() const { return _canAim; }
    bool IsCurrentTargetOutOfLimits() const { return _isCurrentTargetOutOfLimits; }
    LineOfSightHandler* LineOfSight() const { return _lineOfSightHandler.Get(); }
    const glm::quat& InitialRotation() const { return _initialRotation; }

    // For behaviours built in code; switches the behaviour on when a sight cone is given.
    void Setup(TargetingBehavior* targeting, LineOfSightHandler* lineOfSight, Engine::Transform* directionSource);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Aim();

    Engine::Ref<TargetingBehavior> _targetingBehavior;
    Engine::Ref<LineOfSightHandler> _lineOfSightHandler;
    Engine::Ref<Engine::Transform> _directionSource;
    Engine::Ref<Enemies::ICombatTarget> _currentTarget;
    glm::quat _initialRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    bool _canAim = false;
    bool _isCurrentTargetOutOfLimits = false;
};

}  // namespace Tundralis::Gameplay
