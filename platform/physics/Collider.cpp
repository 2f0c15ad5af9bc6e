/*
 * Computes axis-aligned bounds for collider volumes and keeps the physics world informed about
 * each collider. Construction makes it known to the current world, enabling adds it and disabling
 * removes it; changes of volume or trigger state are passed on only while `_world` is set.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

ColliderBounds ColliderBounds::Of(const ColliderVolume& volume) {
    ColliderBounds bounds;
    if (volume.shape == ColliderShape::Box) {
        const glm::mat3& r = volume.rotation;
        // Sums how far each turned box axis reaches along the world axes: a box with half extents
        // of 1 turned 45 degrees about y reaches about 1.414 in x and z, and 1 in y.
        const glm::vec3 reach = glm::abs(r[0]) * volume.halfExtents.x + glm::abs(r[1]) * volume.halfExtents.y +
                                glm::abs(r[2]) * volume.halfExtents.z;
        bounds.min = volume.center - reach;
        bounds.max = volume.center + reach;
    } else {
        bounds.min = glm::min(volume.a, volume.b) - glm::vec3(volume.radius);
        bounds.max = glm::max(volume.a, volume.b) + glm::vec3(volume.radius);
    }
    return bounds;
}

ColliderBounds ColliderBounds::Expanded(float margin) const {
    return ColliderBounds{min - glm::vec3(margin), max + glm::vec3(margin)};
}

Collider::Collider(bool isController) : _isController(isController) {
    // Made behind a loading screen as a rule, where taking room costs nothing on a frame.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Know(*this);
}

Collider::~Collider() {
    if (_world != nullptr) _world->Remove(*this);
    if (_home != nullptr) _home->Forget(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    VolumeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    // An unchanged value returns early, so it does not cause a restamp.
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    // Queries kept by their callers see solids and triggers apart.
    if (_world != nullptr) _world->Restamp(*this);
}

void Collider::VolumeChanged() {
    if (_world != nullptr) _world->Moved(*this);
}

void Collider::OnTransformChanged(Transform& /*transform*/) { VolumeChanged(); }

void Collider::ReadFields(FieldReader& fields) {
    SetIsTrigger(fields.Bool("isTrigger", _isTrigger));
    _center = fields.Vec3("center", _center);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
    // Without a current runtime or a world for it, nothing is removed here; the destructor still
    // does so if `_world` is set.
    if (Runtime* runtime = Runtime::TryCurrent())
        if (PhysicsWorld* world = PhysicsWorld::Find(*runtime)) world->Remove(*this);
}

}  // namespace Engine
