#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// Spins its target about its own axes by `rotation` degrees a second.
class ConstantRotation : public Engine::Component {
public:
    ENGINE_CLASS(ConstantRotation, Engine::Component)
    Engine::Ref<Engine::Transform> target;
    glm::vec3 rotation{0.0f};
    bool useUnscaledDelta = false;
    void Advance(float step);
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tundralis::Gameplay
