/*
 * Turns the body towards a registered combat target and then keeps body and head aimed at it.
 * RegisterNewTarget hands the target to the targeting behaviour and, at once or at the end of the
 * turn, raises _canAim; from then on Update re-aims each frame until UnregisterTarget lowers the
 * flag and lets the target go. The sight cone decides whether Update runs at all, since the
 * component switches itself off without one.
 */
#include "scavenges/defence/BaseAimingBehavior.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "scavenges/defence/ICombatTarget.h"
#include "scavenges/defence/IDamageablePart.h"
#include "scavenges/defence/LineOfSightHandler.h"
#include "scavenges/defence/TargetingBehavior.h"

namespace Tundralis::Gameplay {

void BaseAimingBehavior::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_targetingBehavior", _targetingBehavior);
    fields.Reference("_lineOfSightHandler", _lineOfSightHandler);
    fields.Reference("_directionSource", _directionSource);
}

void BaseAimingBehavior::Setup(TargetingBehavior* targeting, LineOfSightHandler* lineOfSight,
                               Engine::Transform* directionSource) {
    _targetingBehavior = targeting;
    _lineOfSightHandler = lineOfSight;
    _directionSource = directionSource;
    // As on creation: without a sight cone the behaviour stays off.
    if (lineOfSight != nullptr) lineOfSight->Init(directionSource);
    SetEnabled(lineOfSight != nullptr);
}

void BaseAimingBehavior::Awake() {
    LineOfSightHandler* handler = _lineOfSightHandler.Get();
    if (handler == nullptr) {
        SetEnabled(false);
        return;
    }
    handler->Init(_directionSource.Get());
}

// The running turn's completion calls back into this behaviour.
void BaseAimingBehavior::OnDestroy() {
    if (TargetingBehavior* targeting = _targetingBehavior.Get()) targeting->CancelRotation();
}

// Taken again on each enabling, so UnregisterTarget turns back to the rotation the body had when
// it was last enabled.
void BaseAimingBehavior::OnEnable() { _initialRotation = GetTransform()->GetRotation(); }

// Without a sight cone nothing counts as outside.
bool BaseAimingBehavior::IsTargetOutsideOfLimits(Engine::Transform& target) const {
    const LineOfSightHandler* handler = _lineOfSightHandler.Get();
    return handler != nullptr && handler->IsTargetOutside3DLimits(target);
}

void BaseAimingBehavior::RegisterNewTarget(Enemies::ICombatTarget& target, bool rotateAtRegister) {
    _currentTarget = &target;
    glm::vec3 targetPosition(0.0f);
    if (Engine::Transform* at = target.Transform()) targetPosition = at->GetPosition();
    glm::vec3 ownPosition = GetTransform()->GetPosition();
    // With both heights flattened only the heading is left: a target at (3, 5, 4) seen from (0, 1,
    // 0) gives the direction (3, 0, 4), so the body turns without tilting. Height is left to the
    // vertical aim.
    targetPosition.y = 0.0f;
    ownPosition.y = 0.0f;
    const glm::quat goal = Engine::Math::LookRotation(LineOfSightHandler::Normalise(targetPosition - ownPosition));
    TargetingBehavior* targeting = _targetingBehavior.Get();
    if (targeting != nullptr) {
        Enemies::IDamageablePart* part = target.MainDamageablePart();
        targeting->SetTarget(part != nullptr ? part->Transform() : nullptr);
    }
    // Runs when the turn completes, or at once if no turn is wanted or there is no targeting
    // behaviour to make it.
    auto completion = [this] {
        _canAim = true;
        Aim();
    };
    if (rotateAtRegister && targeting != nullptr) targeting->StartRotation(goal, completion);
    else completion();
}

void BaseAimingBehavior::UnregisterTarget(bool rotateAtUnRegister) {
    _currentTarget.Reset();
    TargetingBehavior* targeting = _targetingBehavior.Get();
    if (targeting != nullptr) targeting->ClearTheTarget();
    // Lowered before the turn back starts, so Update cannot aim against that turn. It passes no
    // callback, so the flag stays down until the next registration.
    _canAim = false;
    if (rotateAtUnRegister && targeting != nullptr) targeting->StartRotation(_initialRotation, nullptr);
}

void BaseAimingBehavior::Aim() {
    TargetingBehavior* targeting = _targetingBehavior.Get();
    if (targeting == nullptr) return;
    if (Engine::Transform* head = _directionSource.Get()) targeting->SetVerticalAim(*head);
    targeting->SetHorizontalAim();
}

void BaseAimingBehavior::Update() {
    if (!_currentTarget || !_canAim) return;
    LineOfSightHandler* handler = _lineOfSightHandler.Get();
    if (handler == nullptr) return;
    glm::vec3 clamped(0.0f);
    // Tests where the head looks, not where the target stands. While that is outside the limits,
    // Aim is skipped and the last pose is held.
    _isCurrentTargetOutOfLimits = handler->IsDirectionOutside3DLimits(clamped);
    if (!_isCurrentTargetOutOfLimits) Aim();
}

}  // namespace Tundralis::Gameplay
