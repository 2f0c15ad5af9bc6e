#pragma once

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"
#include "platform/core/Component.h"

namespace Engine {

class PhysicsWorld;

// The shapes the headless physics knows.
enum class ColliderShape { Box = 0, Sphere = 1, Capsule = 2 };

// A collider in world space, as the overlap tests see it: a box (centre,
// half extents, rotation), a sphere (centre, radius) or a capsule (segment
// a-b with a radius; a sphere when a == b).
struct ColliderVolume {
    ColliderShape shape = ColliderShape::Sphere;
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.0f};
    glm::mat3 rotation{1.0f};
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
};

// The base of every collider. Enabled colliders on active objects take part
// in the physics of the current runtime: a solid one blocks character
// controllers, a trigger reports controllers entering, staying in and leaving
// it (ITriggerListener on either object). Colliders do not move by
// themselves; a moved object is seen at its new place from the next query.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }

    virtual ColliderShape Shape() const = 0;
    // The shape placed by the object's transform (position, rotation, scale).
    virtual ColliderVolume WorldVolume() const = 0;
    // The world-aligned box around the placed shape, and the shape's point
    // nearest to `point` (PhysicsQueries.cpp).
    Bounds GetBounds() const;
    glm::vec3 ClosestPoint(const glm::vec3& point) const;

    // `isTrigger`, `center`.
    void ReadFields(FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isTrigger = false;
    glm::vec3 _center{0.0f};
};

}  // namespace Engine
