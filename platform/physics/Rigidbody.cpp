/*
 * Integrates a body's velocity and stops it against solid colliders with one raycast per step,
 * from its position along the move. Update feeds the frame's delta to Step, while AddForce only
 * changes the velocity, which the next Step turns into movement. The resting flag links them: a
 * floor hit sets it and Step then does nothing until a force, a new velocity or WakeUp clears it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Engine {

void Rigidbody::ReadFields(FieldReader& fields) {
    _useGravity = fields.Bool("useGravity", true);
    _isKinematic = fields.Bool("isKinematic", false);
    // Goes through the setter so that a zero or negative mass keeps the current one, since
    // AddForce divides by it.
    SetMass(fields.Float("mass", 1.0f));
    const int interpolation = fields.Int("interpolation", 0);
    if (interpolation >= 0 && interpolation <= 2) _interpolation = static_cast<RigidbodyInterpolation>(interpolation);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
        case ForceMode::Impulse: _velocity += force / _mass; break;
        case ForceMode::VelocityChange: _velocity += force; break;
        case ForceMode::Force: _velocity += force / _mass * Time::DeltaTime(); break;
        case ForceMode::Acceleration: _velocity += force * Time::DeltaTime(); break;
    }
    _resting = false;
}

void Rigidbody::Update() { Step(Time::DeltaTime()); }

void Rigidbody::Step(float delta) {
    if (_isKinematic || _resting || delta <= 0.0f) return;
    // Gravity comes before the move, so a body starting from rest already falls in its first step.
    if (_useGravity) _velocity.y += Gravity * delta;
    Transform& transform = *GetTransform();
    const glm::vec3 from = transform.GetPosition();
    const glm::vec3 move = _velocity * delta;
    const float length = glm::length(move);
    if (length <= 0.0f) return;
    RaycastHit hit;
    // Triggers never stop a body; the body's own collider is left out as the cast starts inside it.
    if (Physics::Raycast(Ray(from, move), hit, length, Physics::AllLayers, QueryTriggerInteraction::Ignore)) {
        transform.SetPosition(hit.point);
        // Only a floor (a surface facing up) holds the body; a wall only stops the push into it.
        if (hit.normal.y > 0.5f) {
            _velocity = glm::vec3(0.0f);
            _resting = true;
        } else {
            // Removes only the part along the normal: velocity (3, -2, 0) against normal (-1, 0,
            // 0) becomes (0, -2, 0), so the body keeps falling along the wall.
            _velocity -= hit.normal * glm::dot(_velocity, hit.normal);
        }
        return;
    }
    transform.SetPosition(from + move);
}

}  // namespace Engine
