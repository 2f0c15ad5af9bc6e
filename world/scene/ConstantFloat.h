#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// Bobs its target up by `_deltaY` over `_duration` seconds and back, for ever.
class ConstantFloat : public Engine::Component {
public:
    ENGINE_CLASS(ConstantFloat, Engine::Component)
    void Configure(float duration, float deltaY, Engine::Ease ease = Engine::Ease::Linear, bool unscaled = false) {
        _duration = duration;
        _deltaY = deltaY;
        _ease = ease;
        _useUnscaledDelta = unscaled;
    }
    // One frame with this step (what Update runs with the frame's step).
    void Advance(float step);
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> _target;
    bool _useUnscaledDelta = false;
    float _duration = 0.0f;
    float _deltaY = 1.0f;
    Engine::Ease _ease = Engine::Ease::Linear;
    glm::vec3 _start{0.0f};
    float _t = 0.0f;
    bool _forward = false;
};

}  // namespace Tundralis::Gameplay
