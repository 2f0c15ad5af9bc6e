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
// (the triangle -1) and no collider; the collider reads empty once it is
// destroyed. A ray's hit on a mesh collider also names the triangle (its
// place among all the mesh's triangles), the barycentric weights of the hit
// on it and the texture coordinate there; other hits leave them empty.
struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    int triangleIndex = -1;
    glm::vec3 barycentricCoordinate{0.0f};
    glm::vec2 textureCoord{0.0f};

    Collider* GetCollider() const { return collider.Get(); }
    Transform* GetTransform() const;
};

}  // namespace Engine
