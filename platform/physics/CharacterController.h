#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

// Which sides a Move touched something on.
enum class CollisionFlags : unsigned {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

// An upright capsule that moves only when told to and slides along the solid
// colliders it meets. It is also the collider triggers see. Moves shorter
// than the minimum move distance leave it where it is, so a blocked
// controller reports a velocity of exactly zero.
class CharacterController : public Collider {
public:
    ENGINE_CLASS(CharacterController, Collider)
    static constexpr float Gravity = -9.81f;
    static constexpr float MinMoveDistance = 0.0001f;

    CharacterController() : Collider(true) {}

    float GetRadius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        VolumeChanged();
    }
    float GetHeight() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        VolumeChanged();
    }
    float GetSkinWidth() const { return _skinWidth; }

    // Moves by `motion` (world units), sliding along solid colliders.
    CollisionFlags Move(const glm::vec3& motion);
    // Moves at `speed` (units per second, its height ignored) for this frame
    // with gravity; answers whether it stands on something.
    bool SimpleMove(const glm::vec3& speed);

    // The last move's displacement per second.
    const glm::vec3& GetVelocity() const { return _velocity; }
    bool IsGrounded() const { return _isGrounded; }
    CollisionFlags GetCollisionFlags() const { return _collisionFlags; }

    ColliderShape Shape() const override { return ColliderShape::Capsule; }
    ColliderVolume WorldVolume() const override;
    // `center`, `radius`, `height`, `skinWidth`.
    void ReadFields(FieldReader& fields) override;

protected:
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // The capsule with its centre at `position` (the object's position).
    ColliderVolume VolumeAt(const glm::vec3& position) const;
    // Pushes `position` out of every solid collider; the flags of the contacts.
    CollisionFlags Resolve(glm::vec3& position) const;

    float _radius = 0.5f;
    float _height = 2.0f;
    float _skinWidth = 0.08f;
    glm::vec3 _velocity{0.0f};
    float _fallSpeed = 0.0f;
    bool _isGrounded = false;
    CollisionFlags _collisionFlags = CollisionFlags::None;
    mutable std::vector<Collider*> _nearby;  // the solids a resolve pass looks at
    // Over `_nearby` while it is one whole look-up (the step's triggers are
    // taken from it while it holds).
    mutable PhysicsWorld::Mark _nearbyMark;
    // The last resolve, repeated while nothing it could meet changed: a
    // controller standing still (or pressed into a wall) works nothing out.
    struct KeptResolve {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        glm::vec3 center{0.0f};
        float radius = 0.0f;
        float height = 0.0f;
        CollisionFlags flags = CollisionFlags::None;
        PhysicsWorld::Mark mark;
    };
    mutable KeptResolve _kept;
    // The physics step's last look: where the controller stood and, while
    // it stands there, the triggers it was in (in the order they joined).
    ColliderVolume _stepVolume;
    PhysicsWorld::Mark _stepMark;
    std::vector<Collider*> _stepTriggers;
};

}  // namespace Engine
