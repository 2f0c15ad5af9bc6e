#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// Swings its object about its own axes: the net turn is rotation x
// sin(2 pi t / time) around the starting orientation.
class ConstantRotationSine : public Engine::Component {
public:
    ENGINE_CLASS(ConstantRotationSine, Engine::Component)
    Engine::Ref<Engine::Transform> target;
    glm::vec3 rotation{0.0f};
    bool useUnscaledDelta = false;
    float time = 1.0f;
    float timeOffset = 0.0f;

    float GetTimeNorm() const { return _tnow / time; }
    static float GetValueAtTimeNorm(float tn);
    void Advance(float step);
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    float _tnow = 0.0f;
    bool _started = false;
};

}  // namespace Tundralis::Gameplay
