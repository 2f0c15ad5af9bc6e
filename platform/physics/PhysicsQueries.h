#pragma once

#include <glm/glm.hpp>

#include "platform/core/Object.h"

namespace Engine {

class Collider;
class Transform;

// How a query treats trigger colliders: the global setting
// (Physics::QueriesHitTriggers), never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// One hit of a ray or sphere cast. The empty record has every field zero
// and no collider; the collider reads empty once it is destroyed.
struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    Collider* GetCollider() const { return collider.Get(); }
    Transform* GetTransform() const;
};

}  // namespace Engine
