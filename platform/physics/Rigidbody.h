#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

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
    // On a solid collider with no velocity left.
    bool IsResting() const { return _resting; }

    // One step of `delta` seconds (the frame's Update calls it with the scaled delta).
    void Step(float delta);
    void Update() override;
    // `useGravity`, `isKinematic`.
    void ReadFields(FieldReader& fields) override;

private:
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _resting = false;
};

}  // namespace Engine
