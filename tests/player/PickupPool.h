#pragma once

#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/SimplePool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {

// The pool an item drop launches its pickups from: a small trigger sphere with
// a rigid body and the 3D item, registered once per program.
inline Brask::SimplePool* MakePickupPool(Tests::TestHost& host) {
    auto& types = Engine::TypeRegistry::Global();
    if (!types.Contains("Engine.Rigidbody")) Engine::RegisterPlatformPhysicsTypes(types);
    if (!types.Contains("Brask.SimplePool")) Brask::RegisterFrameworkTypes(types);
    if (!types.Contains("Tundralis.Gameplay.Item3d")) Tundralis::RegisterPlayerTypes(types);
    host.WriteContent("templates/Pickup.json", R"({"name": "Pickup", "components": [
            {"$type": "Engine.SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
            {"$type": "Engine.Rigidbody"}, {"$type": "Tundralis.Gameplay.Item3d"}]})");
    auto* pool = Engine::GameObject::Create("Pool")->AddComponent<Brask::SimplePool>();
    pool->SetTemplate(&host.GetRuntime().LoadTemplate("Pickup"));
    return pool;
}

}  // namespace PlayerTests
