/*
 * Keeps a sight pivot facing the way the enemy's forward transform does and answers questions
 * about the view from it. Update re-aims the pivot and caches what it read in _aim, so unchanged
 * frames do little work. The ray, the head position and the cone test read the pivot as it stands,
 * and a missing pivot or head yields zero vectors instead of an error.
 */
#include "combat/enemies/EnemyLineOfSightComponent.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > EnemyLineOfSightComponent::Epsilon ? v / length : glm::vec3(0.0f);
}

// Degrees from `from` to `to` about `axis`; 0 when either is zero.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, and acos would then return NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    // The cross product gives the sign: about +Y, turning from +Z to +X is +90 degrees and from +X
    // to +Z is -90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace

void EnemyLineOfSightComponent::ReadFields(Engine::FieldReader& fields) {
    EnemyComponent::ReadFields(fields);
    fields.Reference("_headTransform", _headTransform);
    fields.Reference("_sightConePivot", _sightConePivot);
    fields.Reference("_headConstraintSource", _headConstraintSource);
    fields.Reference("_enemyForwardTransform", _enemyForwardTransform);
    _sightConeAngle = fields.Float("_sightConeAngle", _sightConeAngle);
    _sightConeHeight = fields.Float("_sightConeHeight", _sightConeHeight);
    const int axis = fields.Int("headLookAxis", 0);
    // Accepted values are 1, 2 and 4; another value such as 3 becomes None, and HeadLookDirection
    // then returns zero.
    headLookAxis = axis == 1 || axis == 2 || axis == 4 ? static_cast<Axis>(axis) : Axis::None;
}

void EnemyLineOfSightComponent::SetSight(Engine::Transform* pivot, Engine::Transform* forward, float coneAngle) {
    _sightConePivot = pivot;
    _enemyForwardTransform = forward;
    _sightConeAngle = coneAngle;
}

void EnemyLineOfSightComponent::Init(InitValues& values) {
    EnemyComponent::Init(values);
    if (_sightConePivot) _sightConeHeight = glm::length(LineOfSightRay().direction);
}

void EnemyLineOfSightComponent::Update() {
    Engine::Transform* pivot = _sightConePivot.Get();
    const Engine::Transform* source = _enemyForwardTransform.Get();
    if (pivot == nullptr || source == nullptr) return;
    const Engine::Transform* parent = pivot->GetParent();
    // Compares the bits, with no tolerance, so even the smallest turn counts as a change.
    const auto same = [](const glm::quat& a, const glm::quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // Also false when something else has turned the pivot since the last aim, which makes the code
    // below aim it again.
    const bool kept = _aim.pivot == pivot && _aim.source == source && _aim.parent == parent &&
                      same(_aim.pivotLocalRotation, pivot->GetLocalRotation());
    // Nothing it follows moved since the rotations were read: nothing to read again.
    if (kept && _aim.sourceChanges == source->ChangeCount() &&
        (parent == nullptr || _aim.parentChanges == parent->ChangeCount()))
        return;
    const glm::quat sourceRotation = source->GetRotation();
    const glm::quat parentRotation = parent != nullptr ? parent->GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Taken before the pivot turns: a source below the pivot is read again next frame.
    const std::uint32_t sourceChanges = source->ChangeCount();
    const std::uint32_t parentChanges = parent != nullptr ? parent->ChangeCount() : 0u;
    // If a change count rose but the rotations are still equal, the pivot is left alone and just
    // the snapshot below is refreshed.
    if (!kept || !same(_aim.sourceRotation, sourceRotation) || !same(_aim.parentRotation, parentRotation))
        pivot->SetRotation(Engine::Math::LookRotation(source->Forward(), source->Up()));
    // The pivot's local rotation is read after the turn, so the next frame compares against the
    // result.
    _aim = Aim{pivot, source, parent, sourceRotation, parentRotation, pivot->GetLocalRotation(),
               sourceChanges, parentChanges};
}

Engine::Ray EnemyLineOfSightComponent::LineOfSightRay() const {
    Engine::Ray ray;
    const Engine::Transform* pivot = _sightConePivot.Get();
    if (pivot == nullptr) {
        ray.direction = glm::vec3(0.0f);
        return ray;
    }
    ray.origin = pivot->GetPosition();
    ray.direction = Normalized(pivot->Forward());
    return ray;
}

glm::vec3 EnemyLineOfSightComponent::HeadPosition() const {
    const Engine::Transform* pivot = _sightConePivot.Get();
    return pivot != nullptr ? pivot->GetPosition() : glm::vec3(0.0f);
}

glm::vec3 EnemyLineOfSightComponent::HeadLookDirection() const {
    const Engine::Transform* head = _headTransform.Get();
    if (head == nullptr) return glm::vec3(0.0f);
    switch (headLookAxis) {
        case Axis::X: return -head->Right();
        case Axis::Y: return -head->Up();
        case Axis::Z: return -head->Forward();
        case Axis::None: break;
    }
    return glm::vec3(0.0f);
}

bool EnemyLineOfSightComponent::IsTransformForwardNotInSightOfLineCone(const Engine::Transform& t,
                                                                       glm::vec3& clampedDir) const {
    // Filled in before the test, so the caller gets the unclamped forward when the answer is
    // false.
    clampedDir = t.Forward();
    const glm::vec3 cone = LineOfSightRay().direction;
    const glm::vec3 f = Normalized(t.Forward());
    // Height is dropped so that the angle is purely horizontal. A direction pointing straight up
    // flattens to zero, gives angle 0 and so counts as inside the cone.
    const glm::vec3 flatCone = Normalized({cone.x, 0.0f, cone.z});
    const glm::vec3 flatF = Normalized({f.x, 0.0f, f.z});
    const float angle = SignedAngle(flatCone, flatF, Engine::Math::Up());
    const float half = _sightConeAngle / 2.0f;
    if (std::fabs(angle) <= half) return false;
    // With a cone angle of 90, half is 45: a forward 30 degrees off has already returned false,
    // while 70 is clamped to 45 and -70 to -45.
    const float clamped = std::clamp(angle, -half, half);
    const glm::vec3 v = glm::angleAxis(glm::radians(clamped), t.Up()) * flatCone;
    // The forward's own height goes back in, so the clamp turns the heading without flattening the
    // pitch to zero.
    clampedDir = Normalized({v.x, f.y, v.z});
    return true;
}

}  // namespace Tundralis::Gameplay::Enemies
