/*
 * Turns box, sphere and capsule colliders into world-space ColliderVolume values and reads their
 * sizes from content fields. Each WorldVolume works from the transform as it stands at the call
 * and keeps no result, so a later move or rescale shows up only in a new call. The sizes stay
 * unscaled in the colliders; scale enters only while a volume is built.
 */
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace Engine {

namespace {

float MaxAbs(const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

ColliderVolume BoxCollider::WorldVolume() const {
    const Transform& transform = *GetTransform();
    const glm::vec3 scale = transform.GetLossyScale();
    ColliderVolume volume;
    volume.shape = ColliderShape::Box;
    volume.center = transform.TransformPoint(GetCenter());
    // The absolute value keeps the extents non-negative under a mirroring scale: size 2 at scale
    // -3 gives a half extent of 3.
    volume.halfExtents = glm::abs(_size * scale) * 0.5f;
    volume.rotation = glm::mat3_cast(transform.GetRotation());
    return volume;
}

void BoxCollider::ReadFields(FieldReader& fields) {
    Collider::ReadFields(fields);
    _size = fields.Vec3("size", _size);
}

ColliderVolume SphereCollider::WorldVolume() const {
    const Transform& transform = *GetTransform();
    ColliderVolume volume;
    volume.shape = ColliderShape::Sphere;
    volume.center = transform.TransformPoint(GetCenter());
    // Both segment ends sit on the centre, so a sphere reads as a capsule of zero length.
    volume.a = volume.b = volume.center;
    volume.radius = _radius * MaxAbs(transform.GetLossyScale());
    return volume;
}

void SphereCollider::ReadFields(FieldReader& fields) {
    Collider::ReadFields(fields);
    _radius = fields.Float("radius", _radius);
}

ColliderVolume CapsuleCollider::WorldVolume() const {
    const Transform& transform = *GetTransform();
    const glm::vec3 scale = glm::abs(transform.GetLossyScale());
    ColliderVolume volume;
    volume.shape = ColliderShape::Capsule;
    volume.center = transform.TransformPoint(GetCenter());
    volume.radius = _radius * std::max(scale.x, scale.z);
    // The height includes both round caps, so the radius comes off each half. At scale 1, height 2
    // and radius 0.5 leave 0.5 on either side of the centre; height 1 and radius 1 would give
    // -0.5, which is clamped to 0 and leaves a sphere.
    const float half = std::max(_height * scale.y * 0.5f - volume.radius, 0.0f);
    const glm::vec3 up = transform.TransformDirection(glm::vec3(0, 1, 0));
    volume.a = volume.center - up * half;
    volume.b = volume.center + up * half;
    return volume;
}

void CapsuleCollider::ReadFields(FieldReader& fields) {
    Collider::ReadFields(fields);
    _radius = fields.Float("radius", _radius);
    _height = fields.Float("height", _height);
}

}  // namespace Engine
