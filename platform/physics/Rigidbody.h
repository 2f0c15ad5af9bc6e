#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/physics/ForceMode.h"

namespace Engine {

// How closely a body's moves are tested against colliders.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };
// How a body's drawn pose follows its simulated one between steps.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

// A falling body: moves by its velocity each frame, gravity pulling it down,
// and comes to rest on the first solid collider it meets. No bouncing, no
// rotation response, no collisions between bodies.
class Rigidbody : public Component {
public:
    ENGINE_CLASS(Rigidbody, Component)
    static constexpr float Gravity = -9.81f;

    const glm::vec3& GetVelocity() const { return _velocity; }
    void SetVelocity(const glm::vec3& velocity) {
        _velocity = velocity;
        _resting = false;
    }
    const glm::vec3& GetAngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const glm::vec3& velocity) { _angularVelocity = velocity; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    float GetMass() const { return _mass; }
    void SetMass(float mass) { _mass = mass > 0.0f ? mass : _mass; }
    // Changes the velocity at once (impulse, velocity change) or over this
    // frame's delta (force, acceleration); mass divides force and impulse.
    // A kinematic body ignores it.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Starts a resting body moving again on its next step.
    void WakeUp() { _resting = false; }
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect) { _detectCollisions = detect; }
    CollisionDetectionMode GetCollisionDetectionMode() const { return _collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { _collisionDetection = mode; }
    RigidbodyInterpolation GetInterpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { _interpolation = interpolation; }
    // On a solid collider with no velocity left.
    bool IsResting() const { return _resting; }

    // One step of `delta` seconds (the frame's Update calls it with the scaled delta).
    void Step(float delta);
    void Update() override;
    // `useGravity`, `isKinematic`, `mass`, `interpolation` (its number).
    void ReadFields(FieldReader& fields) override;

private:
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _resting = false;
    float _mass = 1.0f;
    bool _detectCollisions = true;
    CollisionDetectionMode _collisionDetection = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
};

}  // namespace Engine
