#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace Brask {

// Grows or shrinks its object between a base and a maximum size along an
// easing curve, frame by frame on scaled time. Starts hidden; the first Init
// shows it at the base size. Fields: "_effectDefaultSize", "_animationTime",
// "_ease" (an ease name), "_scaleY".
class ScaleToSizeAnimation : public Engine::Component {
public:
    ENGINE_CLASS(ScaleToSizeAnimation, Component)
    void Init(float baseSize, float maxSize);
    void AnimateToMax() { _animationState = 1; }
    void AnimateToMin() { _animationState = 0; }
    int AnimationState() const { return _animationState; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 ScaleFor(float size) const;

    float _effectDefaultSize = 1.0f;
    float _animationTime = 0.5f;
    Engine::Ease _ease = Engine::Ease::InOutQuad;
    bool _scaleY = false;
    float _baseSize = 0.0f;
    float _maxSize = 0.0f;
    int _animationState = -1;
    float _time = 0.0f;
    Engine::Transform* _transform = nullptr;
};

}  // namespace Brask
