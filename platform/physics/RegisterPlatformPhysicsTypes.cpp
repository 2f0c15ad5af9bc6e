#include "platform/physics/RegisterPlatformPhysicsTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace Engine {

void RegisterPlatformPhysicsTypes(TypeRegistry& types) {
    types.Register<BoxCollider, Collider, Component>("Engine.BoxCollider");
    types.Register<SphereCollider, Collider, Component>("Engine.SphereCollider");
    types.Register<CapsuleCollider, Collider, Component>("Engine.CapsuleCollider");
    types.Register<CharacterController, Collider, Component>("Engine.CharacterController");
    types.Register<Rigidbody, Component>("Engine.Rigidbody");
}

}  // namespace Engine
