/*
 * Declares a component whose scaling is set by a curve and a speed factor, with the time step
 * passed to Advance as an argument so that code outside Update can drive it.
 */
#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// Pulses its object's scale along a curve over 0..1, looping.
class ConstantScale : public Engine::Component {
public:
    ENGINE_CLASS(ConstantScale, Engine::Component)
    Engine::Ref<Engine::Transform> target;
    // Flat by default, so no pulse shows until another curve is set.
    Engine::AnimationCurve curve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float speedMultiplier = 1.0f;
    bool useUnscaledDelta = false;
    float t = 0.0f;
    void Advance(float step);
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tundralis::Gameplay
