#pragma once

namespace Engine {

class TypeRegistry;

// Lists the physics components that authored data names ("Engine.BoxCollider",
// "Engine.SphereCollider", "Engine.CapsuleCollider", "Engine.CharacterController").
void RegisterPlatformPhysicsTypes(TypeRegistry& types);

}  // namespace Engine
