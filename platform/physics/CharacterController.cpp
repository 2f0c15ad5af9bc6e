/*
 * Moves an upright capsule by placing it at its target and then pushing it out of the solids it
 * overlaps, so motion along a surface survives while motion into it is cancelled. SimpleMove adds
 * gravity and calls Move; Move passes the target to Resolve and derives velocity and grounding
 * from the corrected position and contact flags. Resolve keeps its last answer together with a
 * world mark, and reuses it while neither the input nor the marked surroundings have changed.
 */
#include "platform/physics/CharacterController.h"

#include <cmath>
#include <cstring>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeMath.h"

namespace Engine {

namespace {

constexpr int kResolveIterations = 4;
// Compared with the y part of a unit push direction: 0.7 is the cosine of about 45.6 degrees, so
// steeper surfaces count as sides, not ground.
constexpr float kGroundNormal = 0.7f;
// Solids are looked up this far around the capsule, so most pushes stay inside.
constexpr float kLookupMargin = 0.5f;

// Bit for bit: a kept resolve is repeated only for the very same input.
bool Same(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0; }
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

// The result also spans any gap between the two boxes, so a mark over it may cover more than was
// looked at, never less.
ColliderBounds Union(const ColliderBounds& a, const ColliderBounds& b) {
    return ColliderBounds{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

// Takes the position as an argument so that Resolve can try places without moving the transform.
// The centre offset is added unrotated, which keeps the capsule upright.
ColliderVolume CharacterController::VolumeAt(const glm::vec3& position) const {
    ColliderVolume volume;
    volume.shape = ColliderShape::Capsule;
    volume.center = position + GetCenter();
    volume.radius = _radius;
    // Half the length of the inner segment: height 2 and radius 0.5 give 0.5. A height below twice
    // the radius gives 0, which makes the capsule a sphere.
    const float half = std::max(_height * 0.5f - _radius, 0.0f);
    volume.a = volume.center - glm::vec3(0, half, 0);
    volume.b = volume.center + glm::vec3(0, half, 0);
    return volume;
}

ColliderVolume CharacterController::WorldVolume() const { return VolumeAt(GetTransform()->GetPosition()); }

// Corrects `position` in place and leaves the transform alone. Without a current world the
// position stays as given and no flag is set.
CollisionFlags CharacterController::Resolve(glm::vec3& position) const {
    CollisionFlags flags = CollisionFlags::None;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return flags;
    const glm::vec3 from = position;
    if (Same(_kept.from, from) && Same(_kept.center, GetCenter()) && Same(_kept.radius, _radius) &&
        Same(_kept.height, _height) && world->Unchanged(_kept.mark)) {
        position = _kept.to;
        return _kept.flags;
    }
    const int ownLayer = GetGameObject()->GetLayer();
    // Only a solid that overlaps the capsule's box can push it, so any list of
    // the solids around that box, in the order they joined, pushes alike: an
    // iteration whose capsule is still inside the bounds of the last whole
    // look-up keeps its list (nothing else moves during a resolve).
    ColliderBounds gathered;
    // True while `_nearby` lists the solids around all of `gathered`; false before the first
    // look-up and after a partial one.
    bool whole = false;
    ColliderBounds seen;  // every look-up's bounds
    bool looked = false;
    const auto lookedAt = [&](const ColliderBounds& bounds) {
        seen = looked ? Union(seen, bounds) : bounds;
        looked = true;
    };
    for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
        bool pushed = false;
        // The solids near the capsule, in the order they joined; a push that
        // takes it out of the looked-up bounds looks up the rest again.
        const ColliderBounds capsule = ColliderBounds::Of(VolumeAt(position));
        ColliderBounds reach = gathered;
        if (!whole || !gathered.Contains(capsule)) {
            reach = capsule.Expanded(kLookupMargin);
            world->Gather(reach, _nearby, false);
            gathered = reach;
            whole = true;
            lookedAt(reach);
        }
        for (size_t index = 0; index < _nearby.size(); ++index) {
            Collider* collider = _nearby[index];
            if (collider->IsTrigger()) continue;
            if (Physics::GetIgnoreLayerCollision(ownLayer, collider->GetGameObject()->GetLayer())) continue;
            // Worked out again for each solid, because an earlier push in the same pass may have
            // moved the position.
            const ColliderVolume self = VolumeAt(position);
            const ColliderVolume& other = PhysicsWorld::ColliderVolumeOf(*collider);
            glm::vec3 push(0.0f);
            if (other.shape == ColliderShape::Box) {
                const ShapeMath::Closest closest = ShapeMath::SegmentToBox(self.a, self.b, other);
                if (closest.distance >= self.radius) continue;
                if (closest.distance > 1e-6f) {
                    // The push is as long as the overlap: radius 0.5 at distance 0.3 moves the
                    // capsule 0.2 away from the box. The distance check above also keeps this
                    // division from zero.
                    push = (closest.onFirst - closest.onSecond) / closest.distance * (self.radius - closest.distance);
                } else {
                    // The axis is inside the box: out through the nearest face.
                    const glm::vec3 local = glm::transpose(other.rotation) * (closest.onFirst - other.center);
                    int axis = 0;
                    // With half extents (1, 2, 1) and a local point (0.8, 0, 0) the depths are
                    // 0.2, 2 and 1, so x wins; radius 0.5 then makes the push 0.7 along the box's
                    // own x axis.
                    float depth = other.halfExtents.x - std::abs(local.x);
                    for (int i = 1; i < 3; ++i) {
                        const float d = other.halfExtents[i] - std::abs(local[i]);
                        if (d < depth) {
                            depth = d;
                            axis = i;
                        }
                    }
                    const float side = local[axis] < 0.0f ? -1.0f : 1.0f;
                    push = other.rotation[axis] * side * (depth + self.radius);
                }
            } else {
                const ShapeMath::Closest closest = ShapeMath::SegmentToSegment(self.a, self.b, other.a, other.b);
                const float reach = self.radius + other.radius;
                if (closest.distance >= reach) continue;
                // Segments that touch or cross give no direction to separate along, so the push
                // goes straight up.
                const glm::vec3 normal = closest.distance > 1e-6f
                                             ? (closest.onFirst - closest.onSecond) / closest.distance
                                             : glm::vec3(0, 1, 0);
                push = normal * (reach - closest.distance);
            }
            const float length = glm::length(push);
            if (length <= 0.0f) continue;
            const float up = push.y / length;
            if (up > kGroundNormal) flags = flags | CollisionFlags::Below;
            else if (up < -kGroundNormal) flags = flags | CollisionFlags::Above;
            else flags = flags | CollisionFlags::Sides;
            position += push;
            pushed = true;
            const ColliderBounds moved = ColliderBounds::Of(VolumeAt(position));
            // Leaving the looked-up bounds may bring in solids that are not listed. Fetching only
            // those after the current one keeps the joining order and does not repeat earlier ones
            // in this pass; the next pass makes a whole look-up again.
            if (!reach.Contains(moved)) {
                reach = moved.Expanded(kLookupMargin);
                world->Gather(reach, _nearby, false, PhysicsWorld::ColliderSequence(*collider));
                whole = false;  // only the solids after this one
                lookedAt(reach);
                // The loop's increment wraps this to 0, so the new list is read from its start.
                index = static_cast<size_t>(-1);
            }
        }
        // A pass without a push means that no listed solid overlaps any more; otherwise a push out
        // of one solid may have led into another, which the next pass checks.
        if (!pushed) break;
    }
    // A partial list gets an empty mark, so it is not taken for a whole look-up.
    _nearbyMark = whole ? world->MarkFor(gathered, false) : PhysicsWorld::Mark{};
    // The mark covers the union of all look-ups, since a change in any of them could alter the
    // answer.
    _kept = KeptResolve{from, position, GetCenter(), _radius, _height, flags, world->MarkFor(seen, false)};
    return flags;
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    Transform& transform = *GetTransform();
    const glm::vec3 start = transform.GetPosition();
    glm::vec3 position = start + motion;
    _collisionFlags = Resolve(position);
    glm::vec3 displacement = position - start;
    // A step of 0.05 into a wall that is pushed back by 0.05 may leave a tiny rounding remainder;
    // it is dropped here, while the contact flags stay.
    if (glm::length(displacement) < MinMoveDistance) {
        displacement = glm::vec3(0.0f);
        position = start;
    }
    transform.SetPosition(position);
    const float delta = Time::DeltaTime();
    _velocity = delta > 0.0f ? displacement / delta : glm::vec3(0.0f);
    _isGrounded = HasFlag(_collisionFlags, CollisionFlags::Below);
    return _collisionFlags;
}

// Fall speed builds up over airborne calls: with a delta of 0.02 s it goes from -0.1962 to
// -0.3924, and landing sets it back to zero.
bool CharacterController::SimpleMove(const glm::vec3& speed) {
    const float delta = Time::DeltaTime();
    // Standing keeps a step of fall speed so the next move still finds the ground.
    _fallSpeed = _isGrounded ? Gravity * delta : _fallSpeed + Gravity * delta;
    Move(glm::vec3(speed.x, _fallSpeed, speed.z) * delta);
    if (_isGrounded) _fallSpeed = 0.0f;
    return _isGrounded;
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    _velocity = glm::vec3(0.0f);
}

// Does not call the base reader, so `isTrigger` is not read for a controller.
void CharacterController::ReadFields(FieldReader& fields) {
    SetCenter(fields.Vec3("center", GetCenter()));
    _radius = fields.Float("radius", _radius);
    _height = fields.Float("height", _height);
    _skinWidth = fields.Float("skinWidth", _skinWidth);
}

}  // namespace Engine
