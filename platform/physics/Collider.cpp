#include "platform/physics/Collider.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

void Collider::ReadFields(FieldReader& fields) {
    _isTrigger = fields.Bool("isTrigger", _isTrigger);
    _center = fields.Vec3("center", _center);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (PhysicsWorld* world = PhysicsWorld::Find(*runtime)) world->Remove(*this);
}

}  // namespace Engine
