#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Engine {

class PhysicsWorld;

// The shapes the headless physics knows. A mesh collider's volume is its
// mesh's box; only ray casts see its triangles.
enum class ColliderShape { Box = 0, Sphere = 1, Capsule = 2, Mesh = 3 };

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

// An axis-aligned box in world space around a volume (the broad phase's
// view of it); touching counts as overlapping.
struct ColliderBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    static ColliderBounds Of(const ColliderVolume& volume);
    ColliderBounds Expanded(float margin) const;
    // Inline: every query asks them of each candidate.
    bool Overlaps(const ColliderBounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    bool Contains(const ColliderBounds& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && min.z <= other.min.z && other.max.x <= max.x &&
               other.max.y <= max.y && other.max.z <= max.z;
    }
    bool IsFinite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) && std::isfinite(max.x) &&
               std::isfinite(max.y) && std::isfinite(max.z);
    }
};

// The base of every collider. Enabled colliders on active objects take part
// in the physics of the current runtime: a solid one blocks character
// controllers, a trigger reports controllers entering, staying in and leaving
// it (ITriggerListener on either object). Colliders do not move by
// themselves; a moved object is seen at its new place from the next query.
class Collider : public Component, private TransformWatcher {
public:
    ENGINE_CLASS(Collider, Component)
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center);
    bool IsCharacterController() const { return _isController; }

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
    // A collider made while a runtime is current is known to its world from
    // then on: the world keeps room for it before it is ever enabled.
    explicit Collider(bool isController = false);
    void OnEnable() override;
    void OnDisable() override;
    // The shape's size changed: the physics reads the volume again.
    void VolumeChanged();

private:
    friend class PhysicsWorld;
    friend class Physics;
    void OnTransformChanged(Transform& transform) override;

    bool _isTrigger = false;
    const bool _isController;
    glm::vec3 _center{0.0f};

    // The world that knows the collider (keeps room for it) from its making
    // to its destruction, enabled or not; null once that world is gone.
    PhysicsWorld* _home = nullptr;
    std::size_t _knownAt = 0;  // its slot in the home world's known list
    // Kept by the physics world while the collider is in it.
    PhysicsWorld* _world = nullptr;
    std::uint64_t _sequence = 0;  // order of joining: queries answer in it
    ColliderVolume _volume;
    ColliderBounds _bounds;
    int _cells[4] = {0, 0, 0, 0};  // grid cells covered: x and z from, x and z to
    int _cellRoom = 0;             // grid entries the home world keeps room for (kept while disabled)
    bool _large = false;           // too big (or not finite) for the grid
    bool _pending = false;         // moved since the world last read it
    std::uint32_t _stamp = 0;      // the last gather that found it
    std::vector<Ref<Collider>> _ignoredColliders;  // pairs set by Physics::IgnoreCollision
};

}  // namespace Engine
