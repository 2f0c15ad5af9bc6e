/*
 * Ties seven physics component classes to the name strings under which a TypeRegistry knows them.
 * The strings are independent of the C++ class names: renaming a class changes nothing for data,
 * while editing a string cuts off whatever still refers to the old one.
 */
#include "platform/physics/RegisterPlatformPhysicsTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace Engine {

void RegisterPlatformPhysicsTypes(TypeRegistry& types) {
    types.Register<BoxCollider>("Engine.BoxCollider");
    types.Register<SphereCollider>("Engine.SphereCollider");
    types.Register<CapsuleCollider>("Engine.CapsuleCollider");
    types.Register<CharacterController>("Engine.CharacterController");
    types.Register<CharacterJoint>("Engine.CharacterJoint");
    types.Register<MeshCollider>("Engine.MeshCollider");
    types.Register<Rigidbody>("Engine.Rigidbody");
}

}  // namespace Engine
